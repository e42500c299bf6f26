/*
 * Answers layout, lock and picture questions about slots from plain numbers, without keeping
 * state. Levels and locks rest on one table, built at compile time, of the levels that come before
 * each slot.
 */
#include "map/MapSlots.h"

#include <algorithm>
#include <cmath>

namespace map_slots {

namespace {
// A chest does not raise the count, so it shares its value with the next level: in the first
// section the boss in slot 14 gets 14, the chest in slot 15 and the level in slot 16 both get 15.
// Both therefore unlock once 15 levels are passed.
constexpr std::array<int, kSlotCount> buildLevelsBefore() {
    std::array<int, kSlotCount> before{};
    int levels = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        before[slot] = levels;
        if (kMapNodeKinds[slot] != MapNodeBox) ++levels;
    }
    return before;
}
constexpr std::array<int, kSlotCount> kLevelsBefore = buildLevelsBefore();

constexpr int kLastLongSection = 779;
}  // namespace

int levelsBefore(int slot) { return slot < 0 || slot >= kSlotCount ? 0 : kLevelsBefore[slot]; }

int sectionLastIndex(int levelIndex) {
    // Full sections hold 15 levels, so index 14 gives 14 and index 15 gives 29. The last two hold
    // 10 each, hence the fixed ends 789 and 799.
    if (levelIndex <= kLastLongSection) return 15 * ((levelIndex + 15) / 15) - 1;
    return levelIndex <= 789 ? 789 : 799;
}

SlotPlace placeSlot(int slot, int objectCount, const SlotObject& object, float mapHeight) {
    SlotPlace place;
    // Integer division gives the round: with 10 objects, slot 25 is in round 2 and stands two map
    // heights up.
    place.offset = mapHeight * float(slot / objectCount);
    const float y = mapHeight - object.y - object.height;
    place.centre = engine::Vec2(object.x + object.width / 2, place.offset + y + 1.5f * object.height);
    place.scale = object.width / kButtonDesignWidth;
    return place;
}

bool slotLocked(int slot, int passedCount) { return levelsBefore(slot) > passedCount; }

std::string buttonFrame(bool locked) { return locked ? "map-level-bg1.png" : "map-level-bg2.png"; }

std::string kindIcon(MapNodeKind kind, bool locked) {
    const char* name = kind == MapNodeTime ? "time" : kind == MapNodeBoss ? "boss" : "step";
    return std::string("map-level-") + name + (locked ? "1" : "2") + ".png";
}

std::string chestAnimation(bool sectionPassed, bool low, bool middle, bool high) {
    if (!sectionPassed) return "map-box4.csb";
    if (!low && !middle && !high) return "map-box1.csb";
    if (low && middle && high) return "map-box3.csb";
    return "map-box2.csb";
}

// The cap at 0 keeps the view from going below the chart's foot: in a view 1000 high, a level at
// 200 gives 0 and one at 900 gives −400.
float focusOffsetY(float viewHeight, float levelY) { return std::min(viewHeight / 2 - levelY, 0.0f); }

int focusLevel(int passedCount, int buttonCount) {
    return buttonCount == 0 ? passedCount : std::min(passedCount, buttonCount - 1);
}

}  // namespace map_slots
