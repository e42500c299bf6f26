#pragma once
// The fish pond's rules as pure functions of the pond's four values and the server time, so the
// model and its tests share one source of truth.
#include <cstdint>

namespace FishingRules {

constexpr int64_t kDaySeconds = 86400;
// Feedings of a best harvest; days beyond it add no weight.
constexpr unsigned kBestDays = 6;

struct Pond {
    unsigned fry = 0;
    int64_t putDay = 0;     // 0: the pond is empty
    int64_t feedTime = 0;   // start of the pond day of the last feeding, 0: never fed
    unsigned feedDays = 0;
};

bool canPut(const Pond& pond, int64_t now);
bool canFeed(const Pond& pond, int64_t now);
bool canHarvest(const Pond& pond, int64_t now);
// Start of the pond day that `now` falls in.
int64_t pondDayStart(const Pond& pond, int64_t now);
// 20 + 30 per fed day + 10 per unfed day, at most six days in all; 0 for an empty pond.
unsigned weightPerFish(const Pond& pond, int64_t now);
unsigned totalWeight(const Pond& pond, int64_t now);
// Fry the pond holds at a player level.
unsigned capacity(int playerLevel);
// Which of the seven fish looks shows a weight per fish.
int fishLook(unsigned weightPerFish);

}  // namespace FishingRules
