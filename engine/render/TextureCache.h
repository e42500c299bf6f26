#pragma once
// Pictures by file name. A file that cannot be found or whose header cannot be read gives null;
// sprites turn that into a placeholder.
//
// A relative name that was not found anywhere is remembered as missing, so that a placeholder drawn
// every frame does not search the disk every frame; the miss is forgotten when the search paths or
// the resource root change, or when the name is removed or all textures are. Absolute paths (files
// written or downloaded at run time) and unreadable files are looked up again each time.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    Texture2D* addImage(const std::string& file);   // cached; null when missing or unreadable
    Texture2D* getTextureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    bool isKnownMissing(const std::string& file);

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
    std::unordered_set<std::string> _missing;
    unsigned _missingSearchGeneration = 0;   // of FileUtils when the misses were found
};

}  // namespace engine
