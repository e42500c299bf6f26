#include "level/rules/RandomEngine.h"

#include <cmath>

namespace {

// Number of distinct values one draw gives (1 … 2147483646).
constexpr uint64_t kSpan = RandomEngine::kModulus - 1;

}  // namespace

void RandomEngine::seed(uint64_t value) {
    const uint32_t reduced = static_cast<uint32_t>(value % kModulus);
    state_ = reduced == 0 ? 1 : reduced;
}

uint32_t RandomEngine::next() {
    state_ = static_cast<uint32_t>(static_cast<uint64_t>(state_) * kMultiplier % kModulus);
    return state_;
}

double RandomEngine::canonical() {
    const double span = static_cast<double>(kSpan);
    const double low = static_cast<double>(next() - 1);
    const double high = static_cast<double>(next() - 1);
    const double value = (low + high * span) / (span * span);
    // The top draws round up to exactly 1 in double precision; the range must stay open at 1.
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

int RandomEngine::uniformInt(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // One draw covers ranges up to its span; the few wider int ranges combine two.
    const uint64_t span = range <= kSpan ? kSpan : kSpan * kSpan;
    const uint64_t limit = span - span % range;
    uint64_t x = 0;
    do {
        x = next() - 1;
        if (span != kSpan) x += (next() - 1) * kSpan;
    } while (x >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(x % range));
}
