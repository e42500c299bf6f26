#pragma once
// Pictures by file name. A file that cannot be found or whose header cannot be read gives null;
// sprites turn that into a placeholder.
#include <string>
#include <unordered_map>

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
    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace engine
