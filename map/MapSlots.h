#pragma once
// The chart's slots: one entry per button in order up the chart, 54 sections each of its levels,
// then its boss level, then its star chest. The rules here need no drawing, so the map's layout
// and lock states can be checked headless.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

enum MapNodeKind : int32_t {
    MapNodeStep = 1,   // a moves level
    MapNodeTime = 2,   // a time level
    MapNodeBoss = 3,   // the section's boss level
    MapNodeBox = 4,    // the section's star chest
};

namespace map_slots {

constexpr int kSlotCount = 854;
constexpr int kSectionCount = 54;
constexpr float kButtonDesignWidth = 200;
constexpr float kChartWidth = 768;

namespace detail {
// Each section's level entries before its boss: M a moves level, T a time level.
constexpr const char* kSections[kSectionCount] = {
    "MMMMMMMMTTTTTM", "MMMTTMTMMTMTMT", "MMMTMMTMMTMMMT", "MMMTTMMMMMTTTT", "MMMMMMMMTTTTTT",
    "MTMTMTMTMTTTTM", "MMMMMMTMMMTTTT", "MMMMMTTTTTTTTT", "MMTTMMMTMTTMTT", "MMMMTTMMMTTTTM",
    "MMMMMMMMTTTTTM", "MMMMMMMMMTTTTT", "MMMMMMTTTTTTMT", "MMMMMMMTTTTTMT", "MMMMMMMMMMMMMM",
    "TTTTTTTTMTTTTT", "MMMMMMMMTTTTTT", "MMMMMMMTTTTTMT", "MMMMMMMTTTMMTT", "MMMMMMMMTTTTMT",
    "MMMMMMMMMMMMTT", "TTTTTTTTTTTTTT", "MMMMMMMMTTTTMT", "MMMMTTTMMMMTTT", "MTMMTMTTMMMMTT",
    "MTMTTMTTMMMMTT", "MMTMMTMTTMTMTT", "MTMMTMTTTMTTTM", "TMTMTMTTMTMTMT", "MMTMTMTTMTMTTT",
    "MTMTMTMMTMMMTM", "MMTTTTTTTMMMTT", "MMMTMTMMMMMTMT", "MMTMMTTTMTMMTT", "MMTMTMMMTMTMMT",
    "MMMMMTMTTMMMMT", "MMTMTMMMMTTTTT", "MMMTTMMMTMTTMT", "MMTMMMTTMTMMMT", "MMTMMTMMMTTMMT",
    "MTMMTMTMMMMTMT", "MMTMMTTMMTMMMM", "MTMTMMTMMMTTTT", "MTTMMTMTMMTMTT", "MMTMTMMMTTMTTM",
    "MMMTMTMMTTMMMT", "MMTMMMMMMTMMTT", "MMTMMTMMTTTMMM", "MMMMTMMTMTMMMM", "MMMMMTTTMTMTTT",
    "MMMMMMTTTMTTMT", "MMMTMTTTMTTTTT", "MMMMMTMTT",      "MMMTTTTTT",
};

constexpr std::array<MapNodeKind, kSlotCount> buildKinds() {
    std::array<MapNodeKind, kSlotCount> kinds{};
    int slot = 0;
    for (const char* section : kSections) {
        for (const char* entry = section; *entry; ++entry) kinds[slot++] = *entry == 'T' ? MapNodeTime : MapNodeStep;
        kinds[slot++] = MapNodeBoss;
        kinds[slot++] = MapNodeBox;
    }
    return kinds;
}
}  // namespace detail

inline constexpr std::array<MapNodeKind, kSlotCount> kMapNodeKinds = detail::buildKinds();

// Level entries (kinds 1 to 3) before the slot: a level slot's level index, or for a chest its
// section's boss index + 1.
int levelsBefore(int slot);
// The last (boss) level index of the section that holds level index i.
int sectionLastIndex(int levelIndex);
inline bool isLevel(MapNodeKind kind) { return kind != MapNodeBox; }

// One object of the map file's "levels" group, in the file's units (y measured downward).
struct SlotObject {
    float x = 0, y = 0, width = 0, height = 0;
};

// Where a slot's button stands in the chart, with the objects repeating upward one map height
// higher each round.
struct SlotPlace {
    engine::Vec2 centre;
    float scale = 1;
    float offset = 0;   // the height added for the round of objects the slot is in
};
// `objects` is never empty here: a group without objects builds no slots.
SlotPlace placeSlot(int slot, int objectCount, const SlotObject& object, float mapHeight);

// The button's picture: locked slots (their level or section not reached) show the dark one.
bool slotLocked(int slot, int passedCount);
std::string buttonFrame(bool locked);
std::string kindIcon(MapNodeKind kind, bool locked);
// The chest animation of a section ending at `sectionLast`, given the grades taken.
std::string chestAnimation(bool sectionPassed, bool low, bool middle, bool high);

// The scroll offset's y that centres a button at `levelY` in a view `viewHeight` high.
float focusOffsetY(float viewHeight, float levelY);
// The level centred on entry: the passed count, the last button at most; the passed count itself
// without any button.
int focusLevel(int passedCount, int buttonCount);

}  // namespace map_slots
