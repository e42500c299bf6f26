// The masked form of model counters: the value survives every write, the memory never holds it
// plainly, and the mask follows the device's current second.
#include <gtest/gtest.h>

#include <climits>

#include "common/DeviceClock.h"
#include "model/MaskedValue.h"

namespace {

class MaskedValueTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceClock::setSource({}); }
    void setSecond(int64_t now) {
        DeviceClock::setSource([now] { return now; });
    }
};

TEST_F(MaskedValueTest, ValuesSurviveTheirMask) {
    setSecond(1700000000);
    for (int32_t value : {0, 1, -1, 5000, INT_MAX, INT_MIN}) {
        MaskedValue masked(value);
        EXPECT_EQ(masked.value(), value);
        EXPECT_EQ(masked.masked ^ masked.mask, value);
        MaskedValue copy = masked;
        EXPECT_EQ(copy.value(), value);
    }
    EXPECT_EQ(MaskedValue().value(), 0);
}

TEST_F(MaskedValueTest, EveryWriteDrawsTheMaskOfItsSecond) {
    setSecond(1700000000);
    MaskedValue first(1234), second(99);
    EXPECT_EQ(first.mask, second.mask);   // one second, one mask
    EXPECT_NE(first.masked, 1234);

    setSecond(1700000001);
    const int32_t before = first.mask;
    first.setValue(1234);
    EXPECT_NE(first.mask, before);
    EXPECT_EQ(first.value(), 1234);

    // Reads change nothing.
    const MaskedValue held = first;
    (void)first.value();
    EXPECT_EQ(first.masked, held.masked);
    EXPECT_EQ(first.mask, held.mask);
}

}  // namespace
