/*
 * Resolves file names against a resource root and search paths, and reads, writes and manages
 * files for the whole program through one shared object. Reads go through fullPathForFilename,
 * while writes, removal, renaming and the folder calls use the path as given. Whatever alters the
 * lookup places also raises _searchGeneration. Failures come back as false or an empty result; the
 * filesystem calls take an error_code so that they do not throw for a missing or unreadable path.
 */
#include "engine/io/FileUtils.h"

#include <filesystem>
#include <memory>

#include "engine/io/AtomicFile.h"
#include "engine/io/Plist.h"
#include "engine/io/ReadWholeFile.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// An empty path stays empty, since adding a slash would turn it into the filesystem root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new FileUtils());
    return slot.get();
}

// Clears the object instead of replacing it, so pointers from getInstance() stay valid. The
// generation goes up rather than back to zero, so a cache cannot mistake the new state for one it
// has seen.
void FileUtils::reset() {
    auto* self = getInstance();
    self->_searchPaths.clear();
    self->_resourceRoot.clear();
    self->_writablePath.clear();
    ++self->_searchGeneration;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
    ++_searchGeneration;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    ++_searchGeneration;
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), path);
    } else {
        _searchPaths.push_back(path);
    }
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    _resourceRoot = path;
    ++_searchGeneration;
}

// The first match wins. With root "/assets" and search path "hd", "x.png" is tried as
// "/assets/hd/x.png", then as "/assets/x.png"; a search path "/mods" would give "/mods/x.png"
// without the root.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (filename.front() == '/') return isRegularFile(filename) ? filename : "";
    for (const auto& searchPath : _searchPaths) {
        const std::string folder = (!searchPath.empty() && searchPath.front() == '/')
                                       ? searchPath
                                       : joined(_resourceRoot, searchPath);
        const std::string candidate = joined(folder, filename);
        if (isRegularFile(candidate)) return candidate;
    }
    const std::string direct = joined(_resourceRoot, filename);
    return isRegularFile(direct) ? direct : "";
}

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = withTrailingSlash(path);
    if (!_writablePath.empty()) createDirectory(_writablePath);
}

bool FileUtils::isFileExist(const std::string& path) const { return !fullPathForFilename(path).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // Checks the outcome, because create_directories also returns false for a folder that already
    // existed.
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // The regular-file test keeps folders out; fs::remove alone would delete an empty one.
    return isRegularFile(path) && fs::remove(path, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    // An existing file at the target is replaced.
    fs::rename(from, to, ec);
    return !ec;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    const auto data = path.empty() ? std::nullopt : readWholeFile(path);
    // A missing file and an empty one look the same to the caller.
    if (!data) return {};
    return std::vector<unsigned char>(data->begin(), data->end());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    return path.empty() ? "" : readWholeFile(path).value_or("");
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    const auto text = path.empty() ? std::nullopt : readWholeFile(path);
    if (!text) return {};
    auto dict = plist::parseDictionary(*text);
    return dict ? std::move(*dict) : ValueMap();
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const {
    // Null entries are left out by plist::write, so they are absent when the file is read back.
    return writeDataToFile(plist::write(dict), fullPath);
}

bool FileUtils::writeDataToFile(const std::string& data, const std::string& fullPath) const {
    // The parent folder must exist already, as the temp file is opened in it and nothing here
    // creates it.
    return atomicWriteFile(fullPath, data);
}

}  // namespace engine
