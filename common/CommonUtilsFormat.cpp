/*
 * Turns counts and times into short display text, and numbers into bit lists and back.
 */
#include "common/CommonUtils.h"

#include "engine/core/Format.h"

// Division drops the remainder, so 1999 shows as "1K"; from 10^15 on, three middle dots stand in
// for the number.
std::string CommonUtils::formatNumber(unsigned long long n) {
    if (n <= 999ULL) return engine::format("%llu", n);
    if (n < 1000000ULL) return engine::format("%lluK", n / 1000ULL);
    if (n < 1000000000ULL) return engine::format("%lluM", n / 1000000ULL);
    if (n < 1000000000000ULL) return engine::format("%lluB", n / 1000000000ULL);
    if (n <= 999999999999999ULL) return engine::format("%lluT", n / 1000000000000ULL);
    return "\u00B7\u00B7\u00B7";
}

std::string CommonUtils::formatTime(long seconds, bool minutesOnly) {
    // The magnitude as unsigned, so that the most negative value has one too.
    unsigned long long magnitude = seconds < 0 ? 0ULL - (unsigned long long)seconds : (unsigned long long)seconds;
    const char* sign = seconds < 0 ? "-" : "";
    unsigned long long secs = magnitude % 60;
    // Minutes are not wrapped at 60 here: 3725 seconds give "62:05", against "01:02:05" in the
    // full form.
    if (minutesOnly) return engine::format("%s%02llu:%02llu", sign, magnitude / 60, secs);
    return engine::format("%s%02llu:%02llu:%02llu", sign, magnitude / 3600, magnitude / 60 % 60, secs);
}

// The start of the UTC day that holds the time: 90000 gives 86400.
int32_t CommonUtils::formatDay(long time) {
    // Worked in 64 bits and narrowed, so times past 2^31 wrap instead of overflowing.
    long long day = (long long)time / 86400 * 86400;
    return static_cast<int32_t>(day);
}

// Lowest bit first and no leading zeros: 6 gives 0, 1, 1, and 0 gives an empty list.
std::vector<bool> CommonUtils::formatToBinary(unsigned n) {
    std::vector<bool> bits;
    for (; n != 0; n >>= 1) bits.push_back(n & 1U);
    return bits;
}

unsigned CommonUtils::formatToNum(const std::vector<bool>& bits) {
    unsigned n = 0;
    // Entries past the 32nd are ignored, since shifting a 32-bit value that far is undefined.
    for (size_t i = 0; i < bits.size() && i < 32; ++i)
        if (bits[i]) n |= 1U << i;
    return n;
}
