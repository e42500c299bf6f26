/*
 * Turns property-list sheets into named frames and answers lookups by name. Two maps work
 * together: one holds the frames, the other remembers which names a sheet brought, so that the
 * sheet can be taken out again. Loading a sheet goes entry by entry, and a bad entry is passed
 * over without stopping the rest.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Reads `count` numbers separated by commas, spaces or braces, so "0,0,83,83" and
// "{{0,0},{83,83}}" both give 0, 0, 83, 83. Text after the last wanted number is ignored. On
// false, `out` may already be partly filled.
bool parseNumbers(const std::string& text, float* out, int count) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i) {
        while (*p == ' ' || *p == '{' || *p == '}' || (i > 0 && *p == ',')) ++p;
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        // strtof leaves `end` at the start when it finds no number, which is how empty or short
        // text is caught.
        if (end == p) return false;
        p = end;
    }
    return true;
}

std::string defaultPicture(const std::string& sheet) {
    const std::string suffix = ".plist";
    // The size test guards the subtraction in compare, and a sheet named just ".plist" gets ".png"
    // appended instead.
    if (sheet.size() > suffix.size() && sheet.compare(sheet.size() - suffix.size(), suffix.size(), suffix) == 0)
        return sheet.substr(0, sheet.size() - suffix.size()) + ".png";
    return sheet + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    ValueMap root = FileUtils::getInstance()->getValueMapFromFile(sheet);
    auto framesIt = root.find("frames");
    if (framesIt == root.end() || framesIt->second.getType() != Value::Type::MAP) return false;
    std::string picture = defaultPicture(sheet);
    auto pictureIt = root.find("picture");
    if (pictureIt != root.end() && pictureIt->second.getType() == Value::Type::STRING)
        picture = pictureIt->second.asString();

    // This creates the sheet's entry at once; it is erased below if no name was gathered, because
    // isSpriteFramesWithFileLoaded only asks whether the entry exists.
    auto& names = _sheets[sheet];
    for (const auto& [name, entry] : framesIt->second.asValueMap()) {
        if (entry.getType() != Value::Type::MAP) continue;
        const ValueMap& fields = entry.asValueMap();
        auto text = [&](const char* key) {
            auto it = fields.find(key);
            return it == fields.end() ? std::string() : it->second.asString();
        };
        float rect[4], size[2] = {0, 0}, offset[2] = {0, 0};
        if (!parseNumbers(text("rect"), rect, 4) || rect[2] <= 0 || rect[3] <= 0) continue;
        std::string sizeText = text("size"), offsetText = text("offset"), ownPicture = text("picture");
        // An absent size stays 0, 0, which SpriteFrame::init replaces with the rect's size; a size
        // that is present but malformed drops the frame.
        if (!sizeText.empty() && !parseNumbers(sizeText, size, 2)) continue;
        if (!offsetText.empty() && !parseNumbers(offsetText, offset, 2)) continue;
        SpriteFrame* frame = SpriteFrame::create(ownPicture.empty() ? picture : ownPicture,
                                                 Rect(rect[0], rect[1], rect[2], rect[3]),
                                                 Size(size[0], size[1]), Vec2(offset[0], offset[1]));
        // The frame comes autoreleased, and the RefPtr in the map is what keeps it. A frame
        // already cached under this name is replaced.
        _frames[name] = frame;
        names.insert(name);
    }
    if (names.empty()) {
        _sheets.erase(sheet);
        return false;
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

// Neither fallback is stored in _frames, so a sheet loaded later supplies the real frame at the
// next call.
SpriteFrame* SpriteFrameCache::getSpriteFrameOrPlaceholder(const std::string& name) const {
    if (SpriteFrame* frame = getSpriteFrameByName(name)) return frame;
    // A frame no sheet lists may be a picture file of its own name.
    if (Texture2D* picture = TextureCache::getInstance()->addImage(name)) return SpriteFrame::createWithTexture(picture);
    return SpriteFrame::createPlaceholder(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    auto found = _sheets.find(sheet);
    if (found == _sheets.end()) return;
    // Frames added singly, under names that no loaded sheet lists, are not touched.
    for (const std::string& name : found->second) _frames.erase(name);
    _sheets.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _sheets.clear();
}

}  // namespace engine
