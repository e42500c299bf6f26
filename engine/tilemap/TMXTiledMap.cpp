/*
 * Parses TMX text with pugixml into plain value maps that outlive the XML documents. Loading runs
 * from the map attributes through the tilesets to the object groups, then sets the node's size to
 * map size times tile size. Tilesets are sorted by first gid at load time, and the lookup by gid
 * relies on that order. Named lookups return a null value, null pointer or empty map when nothing
 * matches.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/io/FileUtils.h"

namespace engine {

namespace {

ValueMap readProperties(const pugi::xml_node& owner) {
    ValueMap properties;
    for (pugi::xml_node property : owner.child("properties").children("property")) {
        std::string name = property.attribute("name").as_string();
        // Unnamed properties are dropped; of several with the same name, the last one stays.
        if (name.empty()) continue;
        pugi::xml_attribute value = property.attribute("value");
        properties[name] = Value(std::string(value ? value.as_string() : property.text().as_string()));
    }
    return properties;
}

ValueMap readObject(const pugi::xml_node& object) {
    // Properties go in first so that the object's own attributes win: a custom property called "x"
    // is overwritten by the position.
    ValueMap values = readProperties(object);
    values["x"] = Value(object.attribute("x").as_double(0));
    values["y"] = Value(object.attribute("y").as_double(0));
    values["width"] = Value(object.attribute("width").as_double(0));
    values["height"] = Value(object.attribute("height").as_double(0));
    // Held in 64 bits because flip bits occupy the top of the 32-bit number: 0x80000001 would turn
    // negative in a signed 32-bit integer.
    values["gid"] = Value(int64_t(object.attribute("gid").as_ullong(0)));
    for (const char* text : {"name", "type"})
        if (pugi::xml_attribute attribute = object.attribute(text)) values[text] = Value(attribute.as_string());
    if (pugi::xml_attribute id = object.attribute("id")) values["id"] = Value(id.as_int());
    return values;
}

}  // namespace

TMXObjectGroup* TMXObjectGroup::create() { return createAutoreleased<TMXObjectGroup>(); }

Value TMXObjectGroup::getProperty(const std::string& name) const {
    auto found = _properties.find(name);
    return found == _properties.end() ? Value() : found->second;
}

// Returns a copy, so changing the result leaves the group's object as it was.
ValueMap TMXObjectGroup::getObject(const std::string& name) const {
    for (const Value& object : _objects) {
        const ValueMap& map = object.asValueMap();
        auto found = map.find("name");
        if (found != map.end() && found->second.asString() == name) return map;
    }
    return {};
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& tmxText, const std::string& resourcePath) {
    auto* map = new TMXTiledMap();
    if (map->init() && map->initWithXML(tmxText, resourcePath)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

bool TMXTiledMap::initWithXML(const std::string& tmxText, const std::string& resourcePath) {
    pugi::xml_document doc;
    if (!doc.load_buffer(tmxText.data(), tmxText.size())) return false;
    pugi::xml_node root = doc.child("map");
    if (!root) return false;
    _mapSize = Size(root.attribute("width").as_float(0), root.attribute("height").as_float(0));
    _tileSize = Size(root.attribute("tilewidth").as_float(0), root.attribute("tileheight").as_float(0));
    _properties = readProperties(root);

    for (pugi::xml_node element : root.children("tileset")) {
        Tileset tileset;
        tileset.firstGid = element.attribute("firstgid").as_uint(1);
        // Declared outside the if below because source may point into this document, which must
        // stay alive until the tiles are read.
        pugi::xml_document external;
        pugi::xml_node source = element;
        if (pugi::xml_attribute file = element.attribute("source")) {
            std::string text = FileUtils::getInstance()->getStringFromFile(resourcePath + file.as_string());
            // When the external file is missing or malformed, source stays the map's own element,
            // so loading goes on, usually without tile properties for this set. The first gid
            // comes from the map in either case.
            if (!text.empty() && external.load_buffer(text.data(), text.size())) source = external.child("tileset");
        }
        for (pugi::xml_node tile : source.children("tile")) {
            ValueMap properties = readProperties(tile);
            // Tiles without properties are not stored, which is how getPropertiesForGID comes to
            // return a null value for them.
            if (!properties.empty()) tileset.tileProperties[tile.attribute("id").as_uint()] = std::move(properties);
        }
        _tilesets.push_back(std::move(tileset));
    }
    std::stable_sort(_tilesets.begin(), _tilesets.end(),
                     [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });

    for (pugi::xml_node element : root.children("objectgroup")) {
        TMXObjectGroup* group = TMXObjectGroup::create();
        group->setGroupName(element.attribute("name").as_string());
        group->getProperties() = readProperties(element);
        for (pugi::xml_node object : element.children("object")) group->getObjects().emplace_back(readObject(object));
        _objectGroups.emplace_back(group);
    }
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    return true;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
    auto found = _properties.find(name);
    return found == _properties.end() ? Value() : found->second;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const {
    for (const auto& group : _objectGroups)
        if (group->getGroupName() == name) return group.get();
    return nullptr;
}

// With first gids 1 and 101, gid 0x80000069 loses its flip bit and becomes 105. Both sets qualify,
// the later one wins, and the local id is 105 - 101 = 4.
Value TMXTiledMap::getPropertiesForGID(uint32_t gid) const {
    gid &= ~kFlipMask;
    const Tileset* owner = nullptr;
    for (const Tileset& tileset : _tilesets)
        if (tileset.firstGid <= gid) owner = &tileset;
    // Reached for gid 0, the empty tile, when the first gids start at 1.
    if (!owner) return Value();
    auto found = owner->tileProperties.find(gid - owner->firstGid);
    return found == owner->tileProperties.end() ? Value() : Value(found->second);
}

}  // namespace engine
