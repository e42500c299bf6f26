#pragma once
// Files: search paths, the writable folder, whole-file reads, property lists and atomic writes.
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void reset();   // tests: forget search paths and the writable folder

    // Relative names are looked up in each search path in order, then directly under the default
    // resource root (the asset folder; the working directory while none is set). A search path that
    // is relative is taken relative to the resource root.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return _resourceRoot; }
    // The full path of an existing file, or "" when it is not found. Absolute paths are kept as
    // they are when the file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    // Changes whenever the places relative names are looked up in change (search paths, resource
    // root, reset), so that caches of what was not found know to look again.
    unsigned getSearchGeneration() const { return _searchGeneration; }

    // The writable folder, ending in '/'; created when set.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const { return _writablePath; }

    bool isFileExist(const std::string& path) const;        // resolved through the search paths
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path) const;    // with parents; true when it exists after
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;

    // Whole-file reads (names resolved through the search paths); empty on failure.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // A property-list file (XML form) as a dictionary; empty on failure or when it is not a dictionary.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    // Writes a dictionary as an XML property list, atomically. False on failure.
    bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const;
    // Writes bytes atomically: temp file, flush, fsync, rename, fsync of the folder.
    bool writeDataToFile(const std::string& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const {
        return writeDataToFile(text, fullPath);
    }

private:
    FileUtils() = default;
    std::vector<std::string> _searchPaths;
    std::string _resourceRoot;
    std::string _writablePath;
    unsigned _searchGeneration = 0;
};

}  // namespace engine
