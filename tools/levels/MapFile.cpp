/*
 * Computes the chart map from a layout and the fixed list of node kinds, and hands it to TmxWriter
 * as tile objects. MapLayout::read overlays the keys of a JSON file on the defaults; document
 * sizes the map to fit the slots and then places them from the bottom up. slotsPicture draws the
 * tileset that document refers to, so both must be given the same layout.
 */
#include "tools/levels/MapFile.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "map/MapSlots.h"
#include "tools/levels/TilePictures.h"
#include "tools/levels/TmxWriter.h"

namespace {

// The order is shared with tileOf: a type's position here is the tile number returned there, and
// also its place in the picture.
const std::vector<std::string>& slotTypes() {
    static const std::vector<std::string> types = {"step", "time", "boss", "chest"};
    return types;
}

int tileOf(MapNodeKind kind) {
    switch (kind) {
    case MapNodeStep: return 0;
    case MapNodeTime: return 1;
    case MapNodeBoss: return 2;
    default: return 3;
    }
}

}  // namespace

std::optional<MapLayout> MapLayout::read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    rapidjson::Document json;
    // An unopened file leaves the stream failed, and an empty one fails to parse, so both end in
    // the same message.
    if (!in || json.Parse(text.str().c_str()).HasParseError() || !json.IsObject()) {
        *error = "cannot read " + path + " as a JSON object";
        return std::nullopt;
    }
    MapLayout layout;
    for (const auto& [key, value] : std::vector<std::pair<const char*, int*>>{
             {"tileSide", &layout.tileSide}, {"columns", &layout.columns}, {"objectWidth", &layout.objectWidth},
             {"objectHeight", &layout.objectHeight}, {"spacing", &layout.spacing},
             {"bottomMargin", &layout.bottomMargin}, {"topMargin", &layout.topMargin},
             {"leftmostX", &layout.leftmostX}, {"rightmostX", &layout.rightmostX}}) {
        // A missing key keeps the default already in the struct.
        if (!json.HasMember(key)) continue;
        if (!json[key].IsInt() || json[key].GetInt() < 0) {
            *error = path + ": " + key + " is no whole number of 0 or more";
            return std::nullopt;
        }
        *value = json[key].GetInt();
    }
    return layout;
}

std::string MapFile::document(const MapLayout& layout) {
    using map_slots::kMapNodeKinds;
    const int slots = int(kMapNodeKinds.size());
    const int height = layout.objectHeight;
    // Slots are spaced by their distance, so n slots have n - 1 gaps plus one button height. With
    // the defaults and 5 slots that is 40 + 600 + 120 + 40 = 800, rounded up to 13 rows of 64, or
    // 832.
    const int span = layout.bottomMargin + (slots - 1) * layout.spacing + height + layout.topMargin;
    const int rows = (span + layout.tileSide - 1) / layout.tileSide;
    const int mapHeight = rows * layout.tileSide;

    TmxWriter::ObjectMap map;
    map.width = layout.columns;
    map.height = rows;
    map.tileWidth = map.tileHeight = layout.tileSide;
    map.tilesetName = "slots";
    map.picture = kSlotsPicture;
    map.tileSetTileWidth = layout.objectWidth;
    map.tileSetTileHeight = height;
    map.pictureWidth = layout.objectWidth * int(slotTypes().size());
    map.pictureHeight = height;
    for (const std::string& type : slotTypes()) map.tiles.push_back({type});
    map.groupName = "levels";

    // Each section runs from one side to the other, the next one back: one bend per section.
    int section = 0, first = 0;
    for (int slot = 0; slot < slots; ++slot) {
        // A chest closes its section, so the slot after it opens the next.
        if (slot > 0 && kMapNodeKinds[size_t(slot - 1)] == MapNodeBox) {
            ++section;
            first = slot;
        }
        // The scan has no bound of its own: the node list must end with MapNodeBox.
        int last = first;
        while (kMapNodeKinds[size_t(last)] != MapNodeBox) ++last;
        const int step = slot - first;
        const int length = last - first;
        const int travel = layout.rightmostX - layout.leftmostX;
        // A section of a chest alone has length 0 and stays at its starting side. Multiplying
        // first keeps the fraction: 528 * 1 / 4 gives 132.
        const int along = length ? travel * step / length : 0;
        TmxWriter::TileObject object;
        const MapNodeKind kind = kMapNodeKinds[size_t(slot)];
        object.name = kind == MapNodeBox ? "chest " + std::to_string(section + 1)
                                         : std::to_string(map_slots::levelsBefore(slot) + 1);
        object.gid = tileOf(kind) + 1;
        // Even sections run rightwards and odd ones back: at 132 along, x is 152 or 416 with the
        // default edges.
        object.x = layout.leftmostX + (section % 2 == 0 ? along : travel - along);
        // A tile object's y is its bottom edge and y grows downwards, so higher slots get smaller
        // values; the height gained by rounding ends up above the last button.
        object.y = mapHeight - layout.bottomMargin - slot * layout.spacing;
        object.width = layout.objectWidth;
        object.height = height;
        map.objects.push_back(object);
    }
    return TmxWriter::objectMap(map);
}

std::string MapFile::slotsPicture(const MapLayout& layout) {
    std::vector<TilePictures::Tile> tiles;
    for (const std::string& type : slotTypes()) tiles.push_back({type, TilePictures::Style::Filled});
    return TilePictures::labelledTiles(tiles, int(tiles.size()), layout.objectWidth, layout.objectHeight);
}
