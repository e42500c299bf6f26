#include "ZipWriter.h"

#include <cstdio>

#include <zip.h>

namespace {

// 1980-01-01, the earliest time a ZIP entry can carry: a rebuild gives the same bytes.
constexpr time_t kFixedTime = 315532800;

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

bool addEntries(zip_t* archive, const std::map<std::string, std::string>& entries, std::string* error) {
    for (const auto& [name, data] : entries) {
        // The entry's bytes stay alive in `entries` until the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (!source) return fail(error, "cannot add " + name + ": " + zip_strerror(archive));
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            return fail(error, "cannot add " + name + ": " + zip_strerror(archive));
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    return true;
}

std::optional<std::string> readAll(zip_source_t* source, std::string* error) {
    if (zip_source_open(source) < 0) {
        fail(error, "cannot read the archive back");
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    zip_int64_t got;
    while ((got = zip_source_read(source, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<size_t>(got));
    zip_source_close(source);
    if (got < 0) {
        fail(error, "cannot read the archive back");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> writeZip(const std::map<std::string, std::string>& entries, const std::string& comment,
                                    std::string* error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!memory) {
        fail(error, std::string("cannot make an archive: ") + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &zipError);
    if (!archive) {
        fail(error, std::string("cannot make an archive: ") + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        zip_source_free(memory);
        return std::nullopt;
    }
    zip_error_fini(&zipError);
    zip_source_keep(memory);   // the buffer must outlive zip_close, which writes into it
    std::optional<std::string> result;
    const bool commented =
        comment.empty() || zip_set_archive_comment(archive, comment.data(), static_cast<zip_uint16_t>(comment.size())) == 0;
    if (!commented) {
        fail(error, std::string("cannot set the archive comment: ") + zip_strerror(archive));
        zip_discard(archive);
    } else if (!addEntries(archive, entries, error)) {
        zip_discard(archive);
    } else if (zip_close(archive) < 0) {
        fail(error, std::string("cannot write the archive: ") + zip_strerror(archive));
        zip_discard(archive);
    } else {
        result = readAll(memory, error);
    }
    zip_source_free(memory);
    return result;
}
