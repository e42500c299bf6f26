#include "engine/io/ZipFile.h"

#include <zip.h>

namespace engine {

struct ZipFile::Impl {
    std::string buffer;   // libzip reads from it for as long as the archive is open
    zip_t* archive = nullptr;

    ~Impl() {
        if (archive) zip_discard(archive);   // read-only: nothing to write back
    }
};

std::unique_ptr<ZipFile> ZipFile::openFromMemory(const std::string& buffer) {
    if (buffer.empty()) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->buffer = buffer;

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(impl->buffer.data(), impl->buffer.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    // The consistency check refuses archives whose central directory disagrees with the entries.
    impl->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!impl->archive) {
        zip_source_free(source);
        return nullptr;
    }

    std::unique_ptr<ZipFile> file(new ZipFile());
    file->_impl = std::move(impl);
    return file;
}

ZipFile::~ZipFile() = default;

bool ZipFile::hasFile(const std::string& name) const {
    return zip_name_locate(_impl->archive, name.c_str(), 0) >= 0;
}

std::vector<std::string> ZipFile::listFiles() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(_impl->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(_impl->archive, static_cast<zip_uint64_t>(i), 0)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::optional<std::string> ZipFile::getFileData(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(_impl->archive, name.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_impl->archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        return std::nullopt;
    }
    zip_file_t* entry = zip_fopen_index(_impl->archive, static_cast<zip_uint64_t>(index), 0);
    if (!entry) return std::nullopt;

    // Read to the end even past the recorded size: libzip checks the CRC only once the data ends.
    // Data running past the recorded size is damaged, so reading stops there rather than letting a
    // broken header inflate without bound.
    std::string data;
    char chunk[16384];
    bool failed = false;
    for (;;) {
        const zip_int64_t n = zip_fread(entry, chunk, sizeof chunk);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0) break;
        data.append(chunk, static_cast<size_t>(n));
        if (data.size() > stat.size) {
            failed = true;
            break;
        }
    }
    if (zip_fclose(entry) != 0) failed = true;
    if (failed || data.size() != stat.size) return std::nullopt;
    return data;
}

}  // namespace engine
