#pragma once
// The node trees and timelines that the game names by ".csb" files, described in one catalog file
// of the asset folder: "catalog/timelines.json" (looked up through FileUtils). It is a JSON object
// from file name to entry:
//
//   "loading.csb": {
//     "frames": 60,                        length in frames (a timeline lasts frames × frame interval)
//     "size": [120, 120],                  the root node's content size in points
//     "customData": "0,0",                 the custom-data text ("x,y" offsets), optional
//     "clips": { "animation0": [0, 30] },  named frame ranges [start, end], optional
//     "root": { node }                     optional: an empty root
//   }
//
// A node: { "name": "Sprite_1", "type": "node" | "sprite" | "atlas",
//           "position": [x, y], "size": [w, h], "anchor": [x, y], "scale": 1, "rotation": 0,
//           "opacity": 255, "visible": true,
//           "frame": "a.png"                     (sprite: a sprite-frame name),
//           "charMap": "digits.png", "itemWidth": 20, "itemHeight": 28, "startChar": "0",
//           "text": "12"                         (atlas: a character-map label, cells in pixels
//                                                 of its picture),
//           "keys": [ { "frame": 0, "position": [x, y], "scale": 1, "rotation": 0,
//                       "opacity": 255, "visible": true }, ... ],
//           "children": [ node, ... ] }
// Every member is optional. Key frames change only the members they name; between two keys of a
// member its value moves linearly (visibility holds until the next key). Anything of the wrong
// type is ignored; an entry whose text is not a JSON object is left out.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct TimelineKey {
    int frame = 0;
    std::optional<Vec2> position;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<float> opacity;
    std::optional<bool> visible;
};

struct TimelineNodeEntry {
    enum class Type { NODE, SPRITE, ATLAS };
    std::string name;
    Type type = Type::NODE;
    Vec2 position;
    Size size;
    Vec2 anchor{0.5f, 0.5f};
    float scale = 1, rotation = 0, opacity = 255;
    bool visible = true;
    std::string frame;
    std::string charMap, text, startChar = "0";
    int itemWidth = 0, itemHeight = 0;
    std::vector<TimelineKey> keys;   // by frame
    std::vector<TimelineNodeEntry> children;
};

struct TimelineEntry {
    int frames = 0;
    Size size;
    std::string customData;
    std::map<std::string, std::pair<int, int>> clips;
    TimelineNodeEntry root;
};

class TimelineCatalog {
public:
    static constexpr const char* kFile = "catalog/timelines.json";
    static TimelineCatalog* getInstance();

    // Null when the name is not in the catalog.
    std::shared_ptr<const TimelineEntry> find(const std::string& name);
    void reload() { _loaded = false; _entries.clear(); }
    // False when the text is not a JSON object.
    bool loadFromText(const std::string& json);

private:
    TimelineCatalog() = default;
    void loadIfNeeded();
    bool _loaded = false;
    std::unordered_map<std::string, std::shared_ptr<const TimelineEntry>> _entries;
};

}  // namespace engine
