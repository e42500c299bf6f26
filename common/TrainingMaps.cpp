/*
 * Turns the passed-level count into a number of maps through a step table, then draws one of them
 * unless a map was picked. The count source and the picked map are shared by the whole process and
 * stay until set again.
 */
#include "common/TrainingMaps.h"

#include <random>
#include <utility>

#include "common/RandomDevice.h"

namespace {

std::function<int()>& passedSource() {
    static std::function<int()> fn;
    return fn;
}

int& pickedMap() {
    static int map = 0;
    return map;
}

struct OfferStep {
    int upToPassed;   // inclusive
    int maps;
};

// Keep the limits ascending, because the first step that fits wins: 20 passed levels give 2 maps,
// 21 give 3, and 721 fit no step and give kMostMaps.
constexpr OfferStep kOffers[] = {
    {20, 2},   {35, 3},   {45, 5},   {60, 7},   {120, 9},  {180, 11}, {210, 12}, {240, 13},
    {276, 14}, {330, 15}, {460, 16}, {510, 17}, {541, 18}, {660, 19}, {675, 20}, {720, 21},
};
constexpr int kMostMaps = 22;

}  // namespace

void TrainingMaps::setPassedLevelCountSource(std::function<int()> source) { passedSource() = std::move(source); }

int TrainingMaps::passedLevelCount() { return passedSource() ? passedSource()() : 0; }

int TrainingMaps::mapsOnOffer(int passedLevels) {
    for (const OfferStep& step : kOffers) {
        if (passedLevels <= step.upToPassed) return step.maps;
    }
    return kMostMaps;
}

void TrainingMaps::setPickedMap(int mapNumber) { pickedMap() = mapNumber; }

int TrainingMaps::drawMapNumber() {
    // A picked map wins whatever the number on offer; zero or less draws.
    if (pickedMap() > 0) return pickedMap();
    std::minstd_rand generator(RandomDevice::seed());
    std::uniform_int_distribution<int> pick(1, mapsOnOffer(passedLevelCount()));
    return pick(generator);
}
