#pragma once
// The wheel's rules that need no drawing: the sector weights and the draw, the turn that brings a
// sector under the pointer, and the day a paid free spin stores.
#include <array>
#include <cstdint>

namespace lottery_rules {

constexpr int kSectorCount = 12;
// The spin-again sector: nothing is paid, nothing granted.
constexpr unsigned kAgainSector = 5;
constexpr int64_t kDay = 86400;

// Clockwise from the pointer at the top; they sum to 1.
const std::array<double, kSectorCount>& weights();

// The sector a fresh minimal-standard generator seeded with `seed` (1 .. 2147483646) picks: its
// first draw, scaled to [0, 1), against the running sum of the normalised weights. Done by hand so
// that a seed gives the same sector with every standard library.
unsigned drawSector(uint32_t seed);

// Clockwise degrees that stop `sector` centred under the pointer after eleven whole turns.
float turnAngle(unsigned sector);
// Seconds the turn takes: 720 degrees a second.
float turnSeconds(float angle);

// The free spin of the day is due strictly after a whole day since the stored date.
bool freeSpinDue(int64_t lotteryDate, int64_t now);
// The date a paid free spin stores: the start of now's UTC day when none is stored, else the
// latest date of the stored date's day grid strictly before now.
int64_t paidFreeSpinDate(int64_t lotteryDate, int64_t now);

}  // namespace lottery_rules
