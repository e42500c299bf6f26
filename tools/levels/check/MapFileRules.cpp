/*
 * Checks the chart's tile map by walking its "levels" objects in slot order and comparing them
 * with the slot table in map_slots. An unreadable map or a missing group ends the check at once,
 * since nothing else can be judged; other faults are collected, so one run reports them together.
 * Positions go through map_slots::placeSlot before the spacing rule looks at them, while the size
 * and border rules use the raw object values.
 */
#include "tools/levels/check/MapFileRules.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "map/MapSlots.h"
#include "tools/levels/check/CheckedLevel.h"

namespace map_file_rules {
namespace {

// A missing key reads as 0 instead of stopping the check, so an object without a width shows up in
// the size rule.
float number(const engine::ValueMap& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? 0.0f : found->second.asFloat();
}

std::string text(const engine::ValueMap& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? std::string() : found->second.asString();
}

// The object's name in the chart: the shown level number, or "chest k" for section k's chest.
std::string slotName(int slot) {
    if (map_slots::isLevel(map_slots::kMapNodeKinds[size_t(slot)])) return std::to_string(map_slots::levelsBefore(slot) + 1);
    // Counts the chests up to and including this slot: with the kinds step, chest, step, chest,
    // slot 3 is "chest 2".
    int chest = 0;
    for (int s = 0; s <= slot; ++s) chest += map_slots::kMapNodeKinds[size_t(s)] == MapNodeBox ? 1 : 0;
    return "chest " + std::to_string(chest);
}

// The slot tile's "Type" that shows the slot's kind in Tiled.
const char* tileType(MapNodeKind kind) {
    switch (kind) {
    case MapNodeStep: return "step";
    case MapNodeTime: return "time";
    case MapNodeBoss: return "boss";
    case MapNodeBox: return "chest";
    }
    return "";
}

// The type belongs to the tile, not the object, so it is looked up through the object's gid.
// Without a gid or a property map the result is "", which matches none of the four kind names and
// is reported as a wrong tile.
std::string tileOf(const engine::TMXTiledMap& map, const engine::ValueMap& object) {
    const auto gid = object.find("gid");
    if (gid == object.end()) return "";
    const engine::Value tile = map.getPropertiesForGID(gid->second.asUnsignedInt());
    return tile.getType() == engine::Value::Type::MAP ? text(tile.asValueMap(), "Type") : "";
}

}  // namespace

float catalogButtonHeight() {
    return engine::SpriteCatalog::getInstance()->placeholderSize(map_slots::buttonFrame(false)).height;
}

Violations checkMapFile(const std::string& document, float buttonHeight) {
    Violations out;
    auto add = [&out](const char* rule, const std::string& detail) { out.push_back({"map", rule, detail}); };
    // The RefPtr keeps the map for the whole function, because group and objects are used from it
    // further down.
    engine::RefPtr<engine::TMXTiledMap> map(engine::TMXTiledMap::createWithXML(document));
    engine::TMXObjectGroup* group = map ? map->getObjectGroup("levels") : nullptr;
    if (!group) {
        add("read", "no tile map with a \"levels\" group");
        return out;
    }
    const std::string missing = missingTiledAttribute(mapElement(document));
    if (!missing.empty()) add("tiled", "the map element lacks " + missing);
    const engine::ValueVector& objects = group->getObjects();
    // A wrong count does not end the check. The loop below stops at the smaller of the two counts,
    // so neither the objects nor the slot table is read past its end.
    if (objects.size() != size_t(map_slots::kSlotCount))
        add("objects", std::to_string(objects.size()) + " objects, not one per slot (" + std::to_string(map_slots::kSlotCount) + ")");
    const float width = map->getMapSize().width * map->getTileSize().width;
    const float height = map->getMapSize().height * map->getTileSize().height;
    if (width != map_slots::kChartWidth) add("width", "the map is " + std::to_string(int(width)) + " wide, not 768");

    float lastCentre = 0;
    const int count = int(objects.size());
    for (int slot = 0; slot < count && slot < map_slots::kSlotCount; ++slot) {
        const engine::ValueMap& object = objects[size_t(slot)].asValueMap();
        const map_slots::SlotObject place{number(object, "x"), number(object, "y"), number(object, "width"),
                                          number(object, "height")};
        const std::string where = "slot " + std::to_string(slot) + ": ";
        if (place.width != map_slots::kButtonDesignWidth || place.height != buttonHeight)
            add("size", where + "not " + std::to_string(int(map_slots::kButtonDesignWidth)) + " × " + std::to_string(int(buttonHeight)));
        if (place.x < 0 || place.x + place.width > map_slots::kChartWidth) add("place", where + "reaches out of the chart");
        // Tile objects keep their lower edge in y.
        if (place.y - place.height < 0 || place.y > height) add("place", where + "outside the map's height");
        if (text(object, "name") != slotName(slot)) add("name", where + "named \"" + text(object, "name") + "\", not \"" + slotName(slot) + "\"");
        const char* kind = tileType(map_slots::kMapNodeKinds[size_t(slot)]);
        if (tileOf(*map, object) != kind) add("tile", where + "a \"" + tileOf(*map, object) + "\" tile, not \"" + kind + "\"");
        const float centre = map_slots::placeSlot(slot, count, place, height).centre.y;
        // Centres must grow with the slot number. With a button 100 high and the previous centre
        // at 300, this one must lie at 420 or higher. Slot 0 has nothing before it.
        if (slot > 0 && centre < lastCentre + place.height + kMinimumGap)
            add("rise", where + "its button is less than its height and 20 above the one before");
        // Updated even after a finding, so a slot is measured against its direct predecessor and
        // one misplaced button does not make the whole rest of the chart fail.
        lastCentre = centre;
    }
    return out;
}

}  // namespace map_file_rules
