#pragma once
// The fish pond: a batch of fry is put into the empty pond, fed once per pond day up to six
// times and harvested after at least a day for its weight. Every rule runs on the server clock,
// so nothing happens without it. The four values live in the store "Fishing" and are mirrored to
// the server; nothing is held in memory. The pond screen checks the capacity and pays.
#include <string>

namespace engine {
class Node;
}

class Fishing {
public:
    // The stored values; 0 when absent or not a valid number.
    static unsigned getPutNum();
    static long getPutDate();
    static long getFeedDate();
    static unsigned getFeedDays();

    // One value each, without event or change: the whole-state reload sends "FishingChange".
    static void setPutNum(unsigned count);
    static void setPutDate(long day);
    static void setFeedDate(long time);
    static void setFeedDays(unsigned days);

    static bool canPut();
    // Puts `count` fry into the empty pond today; sends "FishingChange".
    static void put(unsigned count);
    static bool canFeed();
    // One feeding for the current pond day; sends "FishingChange".
    static void feed();
    static bool canHarvest();
    // Empties the pond and answers the batch's weight; 0, with nothing changed, when not allowed.
    static unsigned harvest();

    // Fry × the weight per fish now; 0 for an empty pond.
    static unsigned nowWeight();
    static unsigned bestFishingDays();
    // Fry the pond takes at the player's level.
    static unsigned maxFishingNum();
    // The swimming fish of the pond's current look, its timeline looping from frame 0.
    static engine::Node* nowFishNode();
};
