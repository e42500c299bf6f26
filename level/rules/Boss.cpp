#include "level/rules/Boss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The table is computed in 64 bits so that any level a file can hold stays defined.
int32_t toInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The skill count rounds up a single-precision quotient, as the original tuning did.
int64_t ceilQuotient(int64_t level, int divisor) {
    return static_cast<int64_t>(std::ceil(static_cast<float>(level) / static_cast<float>(divisor)));
}

}  // namespace

void Boss::getAttackInfo(BossInfo& info) {
    const int64_t L = info.bossLevel;
    int64_t count = info.skillCount;
    int64_t period = info.skillPeriod;
    switch (info.bossKind) {
    case 1:  count = ceilQuotient(L, 2); period = 4 - L / 2; break;         // crab
    case 2:  count = ceilQuotient(L, 2); period = 3 - (L - 1) / 2; break;   // turtle
    case 3:  count = ceilQuotient(L, 2); period = 5 - L / 2; break;         // monster
    case 4:  count = ceilQuotient(L, 3); period = 5 - L / 2; break;         // shark
    case 5:  count = ceilQuotient(L, 2); period = 5 - L / 2; break;         // starfish
    case 6:  count = 1;                  period = 4 - L / 2; break;         // stone
    case 7:  count = L;                  period = 5 - L / 2; break;         // merman
    case 8:  count = ceilQuotient(L, 3); period = 5 - (L - 1) / 2; break;   // pagurian
    case 9:  count = ceilQuotient(L, 3); period = 5 - L / 2; break;         // octopus
    case 10: count = ceilQuotient(L, 2); period = 4 - L / 2; break;         // coral
    case 11: count = ceilQuotient(L, 2); period = 4 - L / 2; break;         // jellyfish
    default: break;                                                         // shrimp: no table
    }
    info.skillCount = toInt32(std::max<int64_t>(count, 1));
    info.skillPeriod = toInt32(std::max<int64_t>(period, 1));
}

std::string Boss::kindName(int bossKind) {
    static const char* const names[] = {"shrimp", "crab",     "turtle",   "monster", "shark", "starfish",
                                        "stone",  "merman",   "pagurian", "octopus", "coral", "jellyfish"};
    constexpr int count = sizeof names / sizeof names[0];
    return bossKind >= 0 && bossKind < count ? names[bossKind] : "";
}
