#include "engine/io/ReadWholeFile.h"

#include <cstdio>

namespace engine {

// stdio rather than streams: a stream iterator throws on a read error (a folder, a failing disk).
std::optional<std::string> readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string data;
    char chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.append(chunk, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return data;
}

}  // namespace engine
