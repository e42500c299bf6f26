#pragma once
// Sprite frames by name, fed by sheet files.
//
// A sheet is an XML property list (read through FileUtils):
//   <dict>
//     <key>picture</key><string>texture.png</string>      the sheet's picture file
//     <key>frames</key>
//     <dict>
//       <key>game-fish-r.png</key>
//       <dict>
//         <key>rect</key><string>0,0,83,83</string>       x, y, width, height in pixels, top-left origin
//         <key>size</key><string>87,87</string>           untrimmed size in pixels (optional: the rect's)
//         <key>offset</key><string>0,-2</string>          trimmed centre from the untrimmed centre,
//                                                         pixels, y upward (optional: 0,0)
//         <key>picture</key><string>other.png</string>    (optional) a picture of its own
//       </dict>
//     </dict>
//   </dict>
// "picture" defaults to the sheet's name with ".png" for ".plist". Frames with a malformed rect are
// skipped; a sheet that cannot be read adds nothing.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // False when the sheet cannot be read or lists no frames.
    bool addSpriteFramesWithFile(const std::string& sheet);
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const { return _sheets.count(sheet) > 0; }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The named frame, else the picture file of that name, else a placeholder for it: never null.
    SpriteFrame* getSpriteFrameOrPlaceholder(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& sheet);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, std::unordered_set<std::string>> _sheets;   // sheet → its frame names
};

}  // namespace engine
