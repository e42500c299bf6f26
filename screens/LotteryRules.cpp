/*
 * Pure arithmetic for the lottery wheel: a seed becomes a sector, the sector an angle and the
 * angle a duration, while two date functions work out when a free spin is due and which date a
 * paid one stores. Nothing is kept between calls except the constant weight table.
 */
#include "screens/LotteryRules.h"

#include <numeric>
#include <random>

#include "common/CommonUtils.h"

namespace lottery_rules {

namespace {
constexpr float kWholeTurns = 3960;   // eleven turns
constexpr float kSectorDegrees = 30;
constexpr float kDegreesPerSecond = 720;
}  // namespace

const std::array<double, kSectorCount>& weights() {
    static const std::array<double, kSectorCount> table = {0.03, 0.12, 0.12, 0.08, 0.05, 0.05,
                                                           0.12, 0.08, 0.10, 0.12, 0.12, 0.01};
    return table;
}

unsigned drawSector(uint32_t seed) {
    std::minstd_rand generator(seed);
    const double span = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1;
    const double u = static_cast<double>(generator() - std::minstd_rand::min()) / span;
    const std::array<double, kSectorCount>& table = weights();
    const double total = std::accumulate(table.begin(), table.end(), 0.0);
    double sum = 0;
    for (unsigned sector = 0; sector < kSectorCount; ++sector) {
        sum += table[sector] / total;
        if (u < sum) return sector;
    }
    // Rounding can leave the running sum a hair below 1.
    return kSectorCount - 1;
}

// Sector 0 gives 3960 - 15 = 3945 degrees, sector 11 gives 3960 - 345 = 3615. The added half
// brings the sector's middle, not its edge, under the pointer.
float turnAngle(unsigned sector) { return kWholeTurns - kSectorDegrees * (static_cast<float>(sector) + 0.5f); }

float turnSeconds(float angle) { return angle / kDegreesPerSecond; }

bool freeSpinDue(int64_t lotteryDate, int64_t now) { return lotteryDate + kDay < now; }

int64_t paidFreeSpinDate(int64_t lotteryDate, int64_t now) {
    if (lotteryDate == 0) return CommonUtils::formatDay(static_cast<long>(now));
    // The -1 keeps the result before now: exactly two days after the stored date, (172800 - 1) /
    // 86400 is 1, so one day is added and freeSpinDue turns true a second later.
    return lotteryDate + kDay * ((now - 1 - lotteryDate) / kDay);
}

}  // namespace lottery_rules
