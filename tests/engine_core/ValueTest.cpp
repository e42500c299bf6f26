// The value variant's conversions and containers, as stores, property lists and tile maps use them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Value.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Checks what a Value gives when it is read as another kind, how it copies and moves, and what
// container access does on a value that is no container. The conversions run from a table, with
// every row read in all four scalar forms. The other tests change one value and look at a second
// to see whether they share anything.
TEST(ValueTest, ConversionsBetweenKinds) {
    struct Case {
        Value value;
        std::string text;
        int64_t integer;
        double real;
        bool flag;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Text converts by its leading number, so "-7 fish" gives -7 and "2.5" gives 2 as an integer.
    // As a flag, empty text, "0" and "false" are false. Reals print with 17 significant digits,
    // enough to read back the same double, hence the long form of 0.1. Containers convert to
    // nothing.
    const Case cases[] = {
        {Value(), "", 0, 0, false},
        {Value("42"), "42", 42, 42, true},
        {Value("-7 fish"), "-7 fish", -7, -7, true},
        {Value("2.5"), "2.5", 2, 2.5, true},
        {Value("0"), "0", 0, 0, false},
        {Value("false"), "false", 0, 0, false},
        {Value(""), "", 0, 0, false},
        {Value(int64_t{1} << 40), "1099511627776", int64_t{1} << 40, 1099511627776.0, true},
        {Value(-3), "-3", -3, -3, true},
        {Value(0.1), "0.10000000000000001", 0, 0.1, true},
        {Value(true), "true", 1, 1, true},
        {Value(false), "false", 0, 0, false},
        // Reals beyond the integer range saturate rather than being undefined.
        {Value(1e300), "1.0000000000000001e+300", std::numeric_limits<int64_t>::max(), 1e300, true},
        {Value(-inf), "-inf", std::numeric_limits<int64_t>::min(), -inf, true},
        {Value(nan), "nan", 0, nan, true},
        {Value(ValueVector{Value(1)}), "", 0, 0, false},
        {Value(ValueMap{{"a", Value(1)}}), "", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_EQ(c.value.asInt64(), c.integer);
        // NaN is unequal to itself, so it cannot go through the comparison below.
        if (std::isnan(c.real)) {
            EXPECT_TRUE(std::isnan(c.value.asDouble()));
        } else {
            EXPECT_EQ(c.value.asDouble(), c.real);
        }
        EXPECT_EQ(c.value.asBool(), c.flag);
    }
}

TEST(ValueTest, CopiesAreDeepAndMovesLeaveNull) {
    Value original(ValueMap{{"list", Value(ValueVector{Value("a"), Value(2)})}});
    Value copy = original;
    // Changes a list nested inside the copied map; the original's list must stay at two items,
    // which a shared container would not give.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3.5));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_NE(copy, original);

    Value moved = std::move(copy);
    // The source of a move is left null, a state that can be read and assigned again, as below.
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.asValueMap().at("list").asValueVector().size(), 3u);
    copy = moved;
    EXPECT_EQ(copy, moved);
}

TEST(ValueTest, ContainerAccessOfOtherKinds) {
    const Value text("not a list");
    // Reading through a const value cannot change its kind, so another kind gives an empty
    // container.
    EXPECT_TRUE(text.asValueVector().empty());
    EXPECT_TRUE(text.asValueMap().empty());

    Value becomes("text");
    // Non-const access turns the value into a map and drops the text, so that an entry can be
    // stored at once.
    becomes.asValueMap()["k"] = Value(1);
    EXPECT_EQ(becomes.getType(), Value::Type::MAP);
    EXPECT_EQ(becomes.asValueMap().at("k"), Value(1));
    EXPECT_NE(Value(1), Value(1.0)) << "kinds differ";
    EXPECT_NE(Value("1"), Value(1));
}

}  // namespace
