#pragma once
// A ZIP archive read from a memory buffer. Damaged or foreign data fails cleanly.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ZipFile {
public:
    // Null when the buffer is not a readable ZIP archive. The buffer is copied.
    static std::unique_ptr<ZipFile> openFromMemory(const std::string& buffer);
    ~ZipFile();

    bool hasFile(const std::string& name) const;
    std::vector<std::string> listFiles() const;
    // The whole entry; nullopt when it is missing or cannot be read (damaged data, bad CRC).
    std::optional<std::string> getFileData(const std::string& name) const;

private:
    ZipFile() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
