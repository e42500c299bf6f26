#include "AssetBuilder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

#include "ZipWriter.h"
#include "common/CommonUtils.h"
#include "engine/io/Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kCipherBlock = 16;
// Source folders that the builder transforms instead of copying.
const char* const kLevelsFolder = "levels";
const char* const kMapFolder = "map";
const char* const kSettingsFile = "settings.json";

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const fs::path& path, const std::string& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? true : fail(error, "cannot write " + path.string());
}

bool copyUnchanged(const fs::path& source, const fs::path& out, std::string* error) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == kLevelsFolder || name == kMapFolder || name == kSettingsFile) continue;
        fs::copy(entry.path(), out / name,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) return fail(error, "cannot copy " + entry.path().string() + ": " + ec.message());
    }
    return ec ? fail(error, "cannot read " + source.string() + ": " + ec.message()) : true;
}

bool copyArt(const fs::path& art, const fs::path& out, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(art, ec)) return fail(error, "no pictures and sounds at " + art.string() + " (build marivell-art)");
    for (const fs::directory_entry& entry : fs::directory_iterator(art, ec)) {
        if (entry.path().extension() == ".stamp") continue;
        fs::copy(entry.path(), out / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::update_existing, ec);
        if (ec) return fail(error, "cannot copy " + entry.path().string() + ": " + ec.message());
    }
    return ec ? fail(error, "cannot read " + art.string() + ": " + ec.message()) : true;
}

bool buildLevelArchive(const fs::path& levels, const fs::path& target, std::string* error) {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(levels, ec)) {
        if (entry.path().extension() != ".tmx") continue;
        std::optional<std::string> text = readFile(entry.path());
        if (!text) return fail(error, "cannot read " + entry.path().string());
        entries["data/" + entry.path().filename().string()] = std::move(*text);
    }
    if (ec) return fail(error, "cannot read " + levels.string() + ": " + ec.message());
    // The comment pads the archive to whole cipher blocks, so that the deciphered file is exactly
    // the archive, with no zero bytes after its end record.
    std::optional<std::string> zip = writeZip(entries, "", error);
    if (zip && zip->size() % kCipherBlock != 0) {
        zip = writeZip(entries, std::string(kCipherBlock - zip->size() % kCipherBlock, ' '), error);
    }
    return zip && writeFile(target, encipherDataFile(std::move(*zip)), error);
}

bool buildMapFile(const fs::path& map, const fs::path& target, std::string* error) {
    std::optional<std::string> text = readFile(map);
    if (!text) return fail(error, "cannot read " + map.string());
    return writeFile(target, encipherDataFile(std::move(*text)), error);
}

}  // namespace

std::string encipherDataFile(std::string bytes) {
    bytes.resize((bytes.size() + kCipherBlock - 1) / kCipherBlock * kCipherBlock, '\0');
    CommonUtils::encrypt(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return bytes;
}

bool buildAssets(const AssetBuildOptions& options, std::string* error) {
    std::string settingsError;
    std::optional<engine::Settings> settings = engine::Settings::load(options.settingsPath, &settingsError);
    if (!settings) return fail(error, settingsError);
    engine::Settings::setCurrent(*settings);

    const fs::path source(options.sourceDir);
    const fs::path out(options.outDir);
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return fail(error, "no asset sources at " + source.string());
    fs::create_directories(out / "data", ec);
    if (ec) return fail(error, "cannot create " + (out / "data").string() + ": " + ec.message());

    std::optional<std::string> settingsText = readFile(options.settingsPath);
    if (!settingsText) return fail(error, "cannot read " + options.settingsPath);
    return copyUnchanged(source, out, error) && (options.artDir.empty() || copyArt(options.artDir, out, error)) &&
           writeFile(out / kSettingsFile, *settingsText, error) &&
           buildLevelArchive(source / kLevelsFolder, out / "data" / "data.bin", error) &&
           buildMapFile(source / kMapFolder / "levels.tmx", out / "data" / "levels.tmx.bin", error);
}
