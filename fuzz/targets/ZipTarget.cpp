// The level archive's reader: a damaged archive opens as nothing or yields entries that fail one by
// one, never stray bytes past the buffer.
#include "engine/io/ZipFile.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz_targets {

int zip(const uint8_t* data, size_t size) {
    const std::unique_ptr<engine::ZipFile> archive =
        engine::ZipFile::openFromMemory(std::string(reinterpret_cast<const char*>(data), size));
    if (!archive) return 0;
    for (const std::string& name : archive->listFiles()) {
        if (!archive->hasFile(name)) fail("a listed entry is not there");
        archive->getFileData(name);
    }
    archive->getFileData("data/level_1.tmx");
    return 0;
}

}  // namespace fuzz_targets
