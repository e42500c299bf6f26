#pragma once
// A tile map read from TMX text: map size in tiles, tile size, map properties, object groups and
// the tile properties of its tilesets. Tile layers are not read.
//
// Values are the document's own, in the document's units (pixels of the map):
// - properties are text values, from the "value" attribute or, when it is absent, the element text;
// - each object is a ValueMap with "x", "y", "width", "height" (numbers, 0 when absent), "gid"
//   (the document's number, flip bits included; 0 for objects that are not tiles), "name" and "type" when
//   given, and its properties; "y" is measured downward from the map's top edge, to the object's top
//   edge (for tile objects, as TMX has it, to the tile's bottom edge). Code that wants y upward
//   computes map height − y − height itself; nothing here multiplies by the content scale.
// - getPropertiesForGID masks the flip bits and uses the tileset with the greatest first gid ≤ gid.
// Tilesets in their own files ("source") are read through FileUtils relative to the resource path.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace engine {

class TMXObjectGroup : public Ref {
public:
    static TMXObjectGroup* create();
    bool init() { return true; }
    const std::string& getGroupName() const { return _name; }
    void setGroupName(const std::string& name) { _name = name; }
    const ValueMap& getProperties() const { return _properties; }
    ValueMap& getProperties() { return _properties; }
    Value getProperty(const std::string& name) const;
    const ValueVector& getObjects() const { return _objects; }
    ValueVector& getObjects() { return _objects; }
    // The first object with that "name"; an empty map when there is none.
    ValueMap getObject(const std::string& name) const;

private:
    std::string _name;
    ValueMap _properties;
    ValueVector _objects;
};

class TMXTiledMap : public Node {
public:
    // Null when the text is not a well-formed TMX map.
    static TMXTiledMap* createWithXML(const std::string& tmxText, const std::string& resourcePath = "");
    bool init() override { return Node::init(); }
    bool initWithXML(const std::string& tmxText, const std::string& resourcePath);

    const Size& getMapSize() const { return _mapSize; }     // in tiles
    const Size& getTileSize() const { return _tileSize; }   // in the document's units
    const ValueMap& getProperties() const { return _properties; }
    Value getProperty(const std::string& name) const;
    TMXObjectGroup* getObjectGroup(const std::string& name) const;
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return _objectGroups; }
    // The tile's properties as a map value; a null value when the tile has none.
    Value getPropertiesForGID(uint32_t gid) const;

    static constexpr uint32_t kFlipMask = 0xE0000000u;   // horizontal, vertical and diagonal flips

private:
    struct Tileset {
        uint32_t firstGid = 1;
        std::unordered_map<uint32_t, ValueMap> tileProperties;   // by local id
    };
    Size _mapSize, _tileSize;
    ValueMap _properties;
    std::vector<RefPtr<TMXObjectGroup>> _objectGroups;
    std::vector<Tileset> _tilesets;   // by first gid
};

}  // namespace engine
