/*
 * Checks the CommonUtils conversions of numbers, times, days and bit lists against tables of
 * inputs and expected results. The tables sit on the edges where a result changes its unit, sign
 * or length, so a change in rounding or range shows up as a failed row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/CommonUtils.h"

namespace {

TEST(FormattingTest, NumbersShortenToTruncatedUnits) {
    // The remainder is dropped, never rounded up: 1999 / 1000 gives "1K". From 10^15 on there is
    // no further unit and three middle dots stand for the number.
    const std::pair<unsigned long long, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1999, "1K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1500000, "1M"},
        {999999999, "999M"},
        {1000000000, "1B"},
        {999999999999ULL, "999B"},
        {1000000000000ULL, "1T"},
        {999999999999999ULL, "999T"},
        {1000000000000000ULL, "\u00B7\u00B7\u00B7"},
        {ULLONG_MAX, "\u00B7\u00B7\u00B7"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(CommonUtils::formatNumber(n), text) << n;
}

TEST(FormattingTest, TimesInMinutesOrHoursUncapped) {
    struct Case {
        long seconds;
        bool minutesOnly;
        const char* text;
    };
    // 4505 s is 75 * 60 + 5, or 1 h 15 min 5 s. LONG_MIN cannot be negated within a long, so its
    // digits need a wider or unsigned magnitude: 153722867280912930 * 60 + 8.
    const Case cases[] = {
        {0, true, "00:00"},
        {59, true, "00:59"},
        {4505, true, "75:05"},
        {-61, true, "-01:01"},
        {0, false, "00:00:00"},
        {3600, false, "01:00:00"},
        {4505, false, "01:15:05"},
        {360000, false, "100:00:00"},
        {-1, false, "-00:00:01"},
        {LONG_MIN, true, "-153722867280912930:08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CommonUtils::formatTime(c.seconds, c.minutesOnly), c.text);
    }
}

TEST(FormattingTest, DayStartsAtUtcMidnight) {
    // The time is cut to a multiple of 86400: 1700000000 holds 19675 whole days, and 19675 * 86400
    // = 1699920000.
    const std::pair<long, int32_t> cases[] = {
        {0, 0},
        {86399, 0},
        {86400, 86400},
        {86401, 86400},
        {1700000000, 1699920000},
        {2147483647, 2147472000},   // the last time a 32-bit day can hold exactly
        {-1, 0},                    // rounded towards zero, as stored days always were
        {-86401, -86400},
    };
    for (const auto& [time, day] : cases) EXPECT_EQ(CommonUtils::formatDay(time), day) << time;
}

TEST(FormattingTest, BitListsRoundTrip) {
    // Entry 0 is the lowest bit and the list ends at the highest set one: 6 = 2 + 4 gives false,
    // true, true, and 0 gives an empty list.
    const std::pair<unsigned, std::vector<bool>> cases[] = {
        {0, {}},
        {1, {true}},
        {5, {true, false, true}},
        {6, {false, true, true}},
        {0x80000000u, [] { std::vector<bool> b(32, false); b[31] = true; return b; }()},
        {0xFFFFFFFFu, std::vector<bool>(32, true)},
    };
    for (const auto& [n, bits] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(CommonUtils::formatToBinary(n), bits);
        EXPECT_EQ(CommonUtils::formatToNum(bits), n);
    }
}

TEST(FormattingTest, BitsBeyondTheThirtySecondAreIgnored) {
    std::vector<bool> bits(40, false);
    bits[0] = true;
    bits[32] = true;
    bits[39] = true;
    EXPECT_EQ(CommonUtils::formatToNum(bits), 1u);
    // Trailing false entries (a list saved before its high flags were cleared) change nothing.
    EXPECT_EQ(CommonUtils::formatToNum({true, false, true, false, false}), 5u);
}

}  // namespace
