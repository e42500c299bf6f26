/*
 * Parses the JSON catalog into TimelineEntry trees and serves them by file name. The first find
 * reads kFile through loadIfNeeded, unless loadFromText has already filled the map. loadFromText
 * passes the object members to readEntry, which reads the root through readNode; that recurses
 * into children and gathers key frames through readKey. The small read helpers write their output
 * only when a member exists with the right type, so the struct defaults stand in for the rest.
 */
#include "engine/timeline/TimelineCatalog.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "engine/io/FileUtils.h"

namespace engine {

namespace {

using Json = rapidjson::Value;

// `object` must be a JSON object, since FindMember requires one; callers check this first. The
// pointer refers into the parsed document and is valid only as long as that is.
const Json* member(const Json& object, const char* name) {
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

template <class T>
void readNumber(const Json& object, const char* name, T& out) {
    const Json* value = member(object, name);
    // Goes through double and then casts, so an int member drops its fraction: 12.7 is read as 12.
    if (value && value->IsNumber()) out = static_cast<T>(value->GetDouble());
}

void readString(const Json& object, const char* name, std::string& out) {
    const Json* value = member(object, name);
    if (value && value->IsString()) out = value->GetString();
}

void readBool(const Json& object, const char* name, bool& out) {
    const Json* value = member(object, name);
    if (value && value->IsBool()) out = value->GetBool();
}

bool readPair(const Json& object, const char* name, float& a, float& b) {
    const Json* value = member(object, name);
    // Both elements are checked before either is written, so a half-valid pair such as [5, "x"]
    // leaves a and b as they were.
    if (!value || !value->IsArray() || value->Size() != 2 || !(*value)[0].IsNumber() || !(*value)[1].IsNumber())
        return false;
    a = (*value)[0].GetFloat();
    b = (*value)[1].GetFloat();
    return true;
}

TimelineKey readKey(const Json& json) {
    TimelineKey key;
    readNumber(json, "frame", key.frame);
    // Read into a local first: key.position must stay empty unless the pair is valid, because an
    // engaged optional marks the member as named by this key.
    Vec2 position;
    if (readPair(json, "position", position.x, position.y)) key.position = position;
    if (const Json* v = member(json, "scale"); v && v->IsNumber()) key.scale = v->GetFloat();
    if (const Json* v = member(json, "rotation"); v && v->IsNumber()) key.rotation = v->GetFloat();
    if (const Json* v = member(json, "opacity"); v && v->IsNumber())
        key.opacity = std::clamp(v->GetFloat(), 0.0f, 255.0f);
    if (const Json* v = member(json, "visible"); v && v->IsBool()) key.visible = v->GetBool();
    return key;
}

TimelineNodeEntry readNode(const Json& json, int depth) {
    TimelineNodeEntry node;
    if (!json.IsObject()) return node;
    readString(json, "name", node.name);
    std::string type;
    readString(json, "type", type);
    // A missing or unknown type falls through to NODE.
    node.type = type == "sprite" ? TimelineNodeEntry::Type::SPRITE
              : type == "atlas"  ? TimelineNodeEntry::Type::ATLAS
                                 : TimelineNodeEntry::Type::NODE;
    readPair(json, "position", node.position.x, node.position.y);
    readPair(json, "size", node.size.width, node.size.height);
    readPair(json, "anchor", node.anchor.x, node.anchor.y);
    readNumber(json, "scale", node.scale);
    readNumber(json, "rotation", node.rotation);
    readNumber(json, "opacity", node.opacity);
    node.opacity = std::clamp(node.opacity, 0.0f, 255.0f);
    readBool(json, "visible", node.visible);
    readString(json, "frame", node.frame);
    readString(json, "charMap", node.charMap);
    readString(json, "text", node.text);
    readString(json, "startChar", node.startChar);
    readNumber(json, "itemWidth", node.itemWidth);
    readNumber(json, "itemHeight", node.itemHeight);
    if (const Json* keys = member(json, "keys"); keys && keys->IsArray())
        for (const Json& key : keys->GetArray())
            if (key.IsObject()) node.keys.push_back(readKey(key));
    // The sort puts keys in frame order whatever their order in the file; being stable, it keeps
    // file order among keys that share a frame.
    std::stable_sort(node.keys.begin(), node.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
    constexpr int kDeepest = 64;   // a tree deeper than any the game draws is cut, not recursed into
    // The root has depth 0, so a node at depth 64 is still read but its children are dropped. This
    // bounds the recursion here and in whatever walks the tree later.
    if (const Json* children = member(json, "children"); children && children->IsArray() && depth < kDeepest)
        for (const Json& child : children->GetArray()) node.children.push_back(readNode(child, depth + 1));
    return node;
}

std::shared_ptr<const TimelineEntry> readEntry(const Json& json) {
    auto entry = std::make_shared<TimelineEntry>();
    readNumber(json, "frames", entry->frames);
    // A negative length becomes 0.
    entry->frames = std::max(0, entry->frames);
    readPair(json, "size", entry->size.width, entry->size.height);
    readString(json, "customData", entry->customData);
    if (const Json* clips = member(json, "clips"); clips && clips->IsObject()) {
        for (auto it = clips->MemberBegin(); it != clips->MemberEnd(); ++it) {
            float start = 0, end = 0;
            // A clip needs 0 <= start <= end: [5, 5] is kept as a single frame, while [30, 10] is
            // left out.
            if (readPair(*clips, it->name.GetString(), start, end) && start >= 0 && end >= start)
                entry->clips[it->name.GetString()] = {static_cast<int>(start), static_cast<int>(end)};
        }
    }
    if (const Json* root = member(json, "root")) entry->root = readNode(*root, 0);
    // The entry's size wins over a "size" written on the root node, so this must come after
    // readNode.
    entry->root.size = entry->size;
    return entry;
}

}  // namespace

TimelineCatalog* TimelineCatalog::getInstance() {
    static TimelineCatalog catalog;
    return &catalog;
}

void TimelineCatalog::loadIfNeeded() {
    if (_loaded) return;
    // Set before reading, so a missing or malformed file is tried once and not again on each find;
    // reload clears the flag to allow another try.
    _loaded = true;
    std::string text = FileUtils::getInstance()->getStringFromFile(kFile);
    if (!text.empty()) loadFromText(text);
}

bool TimelineCatalog::loadFromText(const std::string& json) {
    // Marks the catalog loaded even when parsing fails, so a later find does not replace this text
    // with the contents of kFile.
    _loaded = true;
    // Cleared before parsing: rejected text leaves the catalog empty, not with its former entries.
    // Entries that callers already hold live on through their shared_ptr.
    _entries.clear();
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    // When a name occurs twice in the file, the later object replaces the earlier one.
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it)
        if (it->value.IsObject()) _entries[it->name.GetString()] = readEntry(it->value);
    return true;
}

std::shared_ptr<const TimelineEntry> TimelineCatalog::find(const std::string& name) {
    loadIfNeeded();
    auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : found->second;
}

}  // namespace engine
