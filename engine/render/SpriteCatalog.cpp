/*
 * Maps picture names to sizes read from JSON, so that a size is known without the picture itself.
 * The first find loads the file unless loadFromText has already supplied the data. placeholderSize
 * falls back to a default for unknown names.
 */
#include "engine/render/SpriteCatalog.h"

#include <rapidjson/document.h>

#include "engine/io/FileUtils.h"

namespace engine {

SpriteCatalog* SpriteCatalog::getInstance() {
    static SpriteCatalog catalog;
    return &catalog;
}

void SpriteCatalog::loadIfNeeded() {
    if (_loaded) return;
    // Set before reading, so a missing or malformed file is tried once and not at every lookup.
    _loaded = true;
    std::string text = FileUtils::getInstance()->getStringFromFile(kFile);
    if (!text.empty()) loadFromText(text);
}

bool SpriteCatalog::loadFromText(const std::string& json) {
    _loaded = true;
    // Cleared before parsing: text that fails to parse leaves the catalogue empty, not with its
    // former sizes.
    _sizes.clear();
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    auto sizes = doc.FindMember("sizes");
    if (sizes == doc.MemberEnd() || !sizes->value.IsObject()) return false;
    for (auto it = sizes->value.MemberBegin(); it != sizes->value.MemberEnd(); ++it) {
        const auto& pair = it->value;
        // A bad entry is skipped by itself; the rest still load and the result is still true.
        if (!pair.IsArray() || pair.Size() != 2 || !pair[0].IsNumber() || !pair[1].IsNumber()) continue;
        float w = pair[0].GetFloat(), h = pair[1].GetFloat();
        if (w > 0 && h > 0) _sizes[it->name.GetString()] = Size(w, h);
    }
    return true;
}

std::optional<Size> SpriteCatalog::find(const std::string& name) {
    loadIfNeeded();
    auto found = _sizes.find(name);
    if (found != _sizes.end()) return found->second;
    // The full name wins; otherwise "ui/icons/star.png" is looked up again as "star.png".
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        found = _sizes.find(name.substr(slash + 1));
        if (found != _sizes.end()) return found->second;
    }
    return std::nullopt;
}

Size SpriteCatalog::placeholderSize(const std::string& name) { return find(name).value_or(kDefaultSize); }

}  // namespace engine
