#pragma once
// Which training maps a player may draw: the number on offer grows with the levels passed.
#include <functional>

class TrainingMaps {
public:
    // The level results model answers the passed-level count; until it does, the count is 0.
    static void setPassedLevelCountSource(std::function<int()> source);
    static int passedLevelCount();

    static int mapsOnOffer(int passedLevels);
    // A map number drawn uniformly from 1 .. mapsOnOffer(passedLevelCount()) by a freshly seeded
    // minimal-standard generator.
    static int drawMapNumber();
    // Tests and the simulator name the map instead of drawing it; 0 draws again.
    static void setPickedMap(int mapNumber);
};
