/*
 * Finds a picture's file, reads its size and keeps the resulting texture under the name it was
 * asked for. Lookups go from the cheapest to the dearest: known textures, known misses, then the
 * disk.
 */
#include "engine/render/TextureCache.h"

#include "engine/io/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* known = getTextureForKey(file)) return known;
    // This must run before a miss is recorded below: it also brings the stored search generation
    // up to date, so the new miss is not wiped at the next call.
    if (isKnownMissing(file)) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        if (!file.empty() && file.front() != '/') _missing.insert(file);
        return nullptr;
    }
    std::vector<unsigned char> data = files->getDataFromFile(path);
    auto size = readImageSize(data.data(), data.size());
    // Nothing is remembered here, so a file repaired on disk is picked up next time.
    if (!size) return nullptr;
    Texture2D* texture = Texture2D::create(file, path, *size);
    if (!texture) return nullptr;
    _textures[file] = texture;
    return texture;
}

bool TextureCache::isKnownMissing(const std::string& file) {
    const unsigned generation = FileUtils::getInstance()->getSearchGeneration();
    if (generation != _missingSearchGeneration) {
        // Misses from an older generation may be found under the new search paths.
        _missing.clear();
        _missingSearchGeneration = generation;
    }
    return _missing.count(file) > 0;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    auto found = _textures.find(file);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) {
    _textures.erase(file);
    _missing.erase(file);
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    _missing.clear();
}

}  // namespace engine
