#include "engine/io/Settings.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "engine/io/BoundedJson.h"
#include "engine/io/ReadWholeFile.h"

namespace engine {

namespace {

constexpr size_t kStorageKeyLength = 17;

Settings& currentSettings() {
    static Settings settings;
    return settings;
}

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

bool readText(const rapidjson::Value& root, const char* name, bool required, std::string& out,
              std::string* error) {
    const auto it = root.FindMember(name);
    if (it == root.MemberEnd()) {
        return required ? fail(error, std::string("\"") + name + "\" is missing") : true;
    }
    if (!it->value.IsString()) return fail(error, std::string("\"") + name + "\" must be a text");
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

bool readHost(const rapidjson::Value& root, const char* name, std::string& out, std::string* error) {
    if (!readText(root, name, true, out, error)) return false;
    if (out.empty()) return fail(error, std::string("\"") + name + "\" must not be empty");
    return true;
}

bool readStorageKey(const rapidjson::Value& root, std::string& out, std::string* error) {
    if (!readText(root, "storageKey", true, out, error)) return false;
    if (out.size() != kStorageKeyLength) {
        return fail(error, "\"storageKey\" must be exactly " + std::to_string(kStorageKeyLength) +
                               " characters long, not " + std::to_string(out.size()));
    }
    return true;
}

bool readTextureKey(const rapidjson::Value& root, std::array<uint32_t, 4>& out, std::string* error) {
    const auto it = root.FindMember("textureKey");
    if (it == root.MemberEnd()) return fail(error, "\"textureKey\" is missing");
    const auto& list = it->value;
    const char* shape = "\"textureKey\" must be a list of four whole numbers from 0 to 4294967295";
    if (!list.IsArray() || list.Size() != out.size()) return fail(error, shape);
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        if (!list[i].IsUint()) return fail(error, shape);
        out[i] = list[i].GetUint();
    }
    return true;
}

bool readLanguage(const rapidjson::Value& root, std::string& out, std::string* error) {
    if (!readText(root, "language", false, out, error)) return false;
    if (out != "" && out != "en" && out != "zh") {
        return fail(error, "\"language\" must be \"en\", \"zh\" or \"\", not \"" + out + "\"");
    }
    return true;
}

}  // namespace

std::optional<Settings> Settings::parse(const std::string& json, std::string* error) {
    rapidjson::Document doc;
    std::string problem;
    if (!parseBoundedJson(json, doc, &problem)) {
        fail(error, "not valid JSON (" + problem + ")");
        return std::nullopt;
    }
    if (!doc.IsObject()) {
        fail(error, "the settings must be one JSON object");
        return std::nullopt;
    }
    Settings s;
    if (!readStorageKey(doc, s.storageKey, error) || !readTextureKey(doc, s.textureKey, error) ||
        !readHost(doc, "serverHost", s.serverHost, error) || !readHost(doc, "shareHost", s.shareHost, error) ||
        !readLanguage(doc, s.language, error)) {
        return std::nullopt;
    }
    return s;
}

std::optional<Settings> Settings::load(const std::string& path, std::string* error) {
    const auto json = readWholeFile(path);
    if (!json) {
        fail(error, "settings file " + path + " is missing or cannot be read");
        return std::nullopt;
    }
    std::string problem;
    auto settings = parse(*json, &problem);
    if (!settings) fail(error, "settings file " + path + ": " + problem);
    return settings;
}

const Settings& Settings::current() { return currentSettings(); }

void Settings::setCurrent(const Settings& settings) { currentSettings() = settings; }

std::string Settings::resolvePath(const std::string& explicitPath, const std::string& assetFolder) {
    if (!explicitPath.empty()) return explicitPath;
    if (const char* fromEnv = std::getenv("MARIVELL_SETTINGS"); fromEnv && *fromEnv) return fromEnv;
    if (assetFolder.empty()) return "settings.json";
    if (assetFolder.back() == '/') return assetFolder + "settings.json";
    return assetFolder + "/settings.json";
}

}  // namespace engine
