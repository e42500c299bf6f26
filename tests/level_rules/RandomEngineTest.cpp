// The level generator: its sequence, the canonical and uniform draws and the shuffle, pinned to
// known values so that a seed repeats a play on every standard library.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "level/rules/RandomEngine.h"

namespace {

TEST(RandomEngineTest, MinimalStandardSequence) {
    RandomEngine engine;
    EXPECT_EQ(engine.state(), 1u);
    const std::vector<uint32_t> expected = {48271, 182605794, 1291394886, 1914720637, 2078669041, 407355683};
    for (uint32_t value : expected) EXPECT_EQ(engine.next(), value);

    // The generator's standard check value: the 10000th draw from state 1.
    RandomEngine fresh;
    uint32_t last = 0;
    for (int i = 0; i < 10000; ++i) last = fresh.next();
    EXPECT_EQ(last, 399268537u);

    std::minstd_rand reference(123456789);
    RandomEngine seeded(123456789);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(seeded.next(), reference());
}

TEST(RandomEngineTest, SeedIsReducedAndNeverZero) {
    struct Case {
        uint64_t value;
        uint32_t state;
    };
    const Case cases[] = {{0, 1}, {2147483647, 1}, {2147483647ull + 5, 5}, {7, 7}, {4294967295ull, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RandomEngine engine;
        engine.next();
        engine.seed(c.value);
        EXPECT_EQ(engine.state(), c.state);
    }
}

TEST(RandomEngineTest, CanonicalDrawTakesTwoValues) {
    RandomEngine engine;
    EXPECT_DOUBLE_EQ(engine.canonical(), 0.08503244871743366);
    EXPECT_EQ(engine.state(), 182605794u);   // two values used

    // The largest pair of draws would round to exactly 1.
    RandomEngine top(2147483646);
    for (int i = 0; i < 1000; ++i) {
        const double value = top.canonical();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

TEST(RandomEngineTest, UniformIntegersAreFixedBySeed) {
    RandomEngine engine(7);
    std::vector<int> draws;
    for (int i = 0; i < 12; ++i) draws.push_back(engine.uniformInt(0, 5));
    EXPECT_EQ(draws, (std::vector<int>{0, 5, 1, 0, 0, 3, 1, 2, 3, 5, 0, 1}));

    RandomEngine shifted(7);
    draws.clear();
    for (int i = 0; i < 8; ++i) draws.push_back(shifted.uniformInt(-3, 3));
    EXPECT_EQ(draws, (std::vector<int>{3, 3, -1, -3, -3, 2, 0, 1}));

    RandomEngine single(7);
    EXPECT_EQ(single.uniformInt(4, 4), 4);
    EXPECT_EQ(single.uniformInt(9, 2), 9);
    EXPECT_EQ(single.state(), 7u);   // an empty or one-value range draws nothing

    RandomEngine wide(7);
    for (int i = 0; i < 100; ++i) {
        const int value = wide.uniformInt(INT_MIN, INT_MAX);
        (void)value;   // any int is in range; the point is that the widest range terminates
    }
    RandomEngine span(7);
    EXPECT_EQ(span.uniformInt(0, 2147483645), 7 * 48271 - 1);   // one draw maps straight through
}

TEST(RandomEngineTest, ShuffleIsForwardFisherYates) {
    RandomEngine engine(42);
    std::vector<int> items = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    engine.shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{1, 6, 0, 7, 5, 2, 8, 4, 3, 9}));

    RandomEngine quiet(42);
    std::vector<int> one = {5};
    std::vector<int> none;
    quiet.shuffle(one);
    quiet.shuffle(none);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_EQ(quiet.state(), 42u);
}

}  // namespace
