/*
 * Builds a small archive with libzip and reads it back through ZipFile, which opens archives from
 * memory. The fixture's entries serve both as the input of buildArchive and as the expected
 * content. Later tests cut, replace or flip bytes of that archive and demand that reading gives
 * the true data or nothing.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <random>

#include "TempDir.h"
#include "engine/io/ZipFile.h"

using engine::ZipFile;

namespace {

struct Entry {
    std::string name;
    std::string data;
    bool deflate;
};

// Builds an archive with libzip in a temp file and returns its bytes.
std::string buildArchive(const std::vector<Entry>& entries) {
    TempDir dir;
    const std::string path = dir.path("archive.zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    if (!archive) return "";
    for (const auto& entry : entries) {
        // The last argument 0 leaves ownership with the caller: libzip neither copies nor frees
        // the bytes, so `entries` must stay alive until zip_close has read them.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // libzip writes the file in zip_close, so reading it back has to come afterwards.
    EXPECT_EQ(zip_close(archive), 0);
    return dir.read("archive.zip");
}

std::string levelText() {
    std::string text = "<?xml version=\"1.0\"?><map>";
    for (int i = 0; i < 400; ++i) text += "<object id=\"" + std::to_string(i) + "\" type=\"fish\"/>";
    return text + "</map>";
}

std::string allBytes() {
    std::string bytes;
    // 7 and 256 share no factor, so 1024 steps give every byte value four times, zero bytes
    // included; i = 37 gives 259 % 256 = 3.
    for (int i = 0; i < 1024; ++i) bytes += static_cast<char>(i * 7 % 256);
    return bytes;
}

// The offset of an entry's data in the archive, from its local header.
size_t dataOffset(const std::string& zip, size_t header) {
    // ZIP numbers are little-endian. The casts to unsigned char keep bytes from 0x80 up from
    // turning negative when they are widened.
    auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(zip[at])) |
               static_cast<size_t>(static_cast<unsigned char>(zip[at + 1])) << 8;
    };
    // A local header has 30 fixed bytes, with the name length at 26 and the extra field length at
    // 28, then the name and the extra field. For "data/level_1.tmx" at header 0 without an extra
    // field, that is 30 + 16 + 0 = 46.
    return header + 30 + u16(header + 26) + u16(header + 28);
}

class ZipFileTest : public ::testing::Test {
protected:
    // The order matters: the damage test expects the deflated level first and the stored training
    // map right after it.
    const std::vector<Entry> entries = {
        {"data/level_1.tmx", levelText(), true},
        {"data/training_1.tmx", "<map/>", false},
        {"empty.txt", "", false},
        {"binary.bin", allBytes(), false},
    };
    // Declared after `entries`, because members are initialised in order of declaration and this
    // one reads them.
    const std::string archive = buildArchive(entries);
};

TEST_F(ZipFileTest, ReadsEntriesByName) {
    const auto zip = ZipFile::openFromMemory(archive);
    ASSERT_NE(zip, nullptr);
    auto names = zip->listFiles();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"binary.bin", "data/level_1.tmx", "data/training_1.tmx",
                                               "empty.txt"}));
    for (const auto& entry : entries) {
        EXPECT_TRUE(zip->hasFile(entry.name)) << entry.name;
        EXPECT_EQ(zip->getFileData(entry.name), entry.data) << entry.name;
    }
    // Names match exactly: another case, a bare folder name and the empty name all find nothing.
    for (const char* missing : {"data/level_2.tmx", "DATA/LEVEL_1.TMX", "data", ""}) {
        EXPECT_FALSE(zip->hasFile(missing)) << missing;
        EXPECT_EQ(zip->getFileData(missing), std::nullopt) << missing;
    }
}

TEST_F(ZipFileTest, KeepsItsOwnCopyOfTheBuffer) {
    std::string buffer = archive;
    const auto zip = ZipFile::openFromMemory(buffer);
    ASSERT_NE(zip, nullptr);
    // Overwriting before freeing makes a reader that still pointed into the buffer return wrong
    // data, instead of passing by luck on stale memory.
    std::fill(buffer.begin(), buffer.end(), '\0');
    buffer.clear();
    buffer.shrink_to_fit();
    EXPECT_EQ(zip->getFileData("data/level_1.tmx"), levelText());
}

TEST_F(ZipFileTest, ForeignOrTruncatedDataDoesNotOpen) {
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(20240601);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // The fourth buffer is a 22-byte end record of an empty archive, followed by 8 bytes that its
    // comment length of 0 does not cover. Cutting a single byte off the real archive already
    // breaks its end record.
    const std::string foreign[] = {
        "",
        "PK",
        noise,
        "PK\x05\x06" + std::string(18, '\0') + "trailing",
        archive.substr(0, archive.size() / 2),
        archive.substr(0, archive.size() - 1),
        archive.substr(0, 30),
        archive.substr(archive.size() / 2),
    };
    for (const auto& buffer : foreign) {
        EXPECT_EQ(ZipFile::openFromMemory(buffer), nullptr) << "size " << buffer.size();
    }
}

TEST_F(ZipFileTest, DamagedEntryDataFailsToReadAndSparesTheOthers) {
    // The first entry is deflated and starts the archive; the second one is stored right after it.
    for (const size_t header : {size_t{0}, archive.find("PK\x03\x04", 4)}) {
        SCOPED_TRACE(header);
        // The search starts at offset 4 to pass over the first header. Without a second header,
        // dataOffset would index far outside the string.
        ASSERT_NE(header, std::string::npos);
        std::string damaged = archive;
        // XOR with a non-zero value is sure to change the byte. In the stored "<map/>" it turns
        // the `a` (0x61) into `;` (0x3b), which keeps the length, so only the checksum can tell.
        damaged[dataOffset(damaged, header) + 2] ^= 0x5a;
        const auto zip = ZipFile::openFromMemory(damaged);
        ASSERT_NE(zip, nullptr);
        const std::string hit = header == 0 ? "data/level_1.tmx" : "data/training_1.tmx";
        EXPECT_EQ(zip->getFileData(hit), std::nullopt);
        EXPECT_EQ(zip->getFileData("binary.bin"), allBytes());
    }
}

TEST_F(ZipFileTest, NoFlippedByteEverGivesWrongData) {
    // Whatever a single damaged byte hits, an entry reads as its true content or not at all.
    for (size_t at = 0; at < archive.size(); at += 7) {
        std::string damaged = archive;
        damaged[at] ^= 0xff;
        const auto zip = ZipFile::openFromMemory(damaged);
        // Refusing the whole archive is a valid outcome here, as is an entry without data below.
        if (!zip) continue;
        for (const auto& entry : entries) {
            const auto data = zip->getFileData(entry.name);
            if (data) {
                EXPECT_EQ(*data, entry.data) << entry.name << " with byte " << at << " flipped";
            }
        }
    }
}

}  // namespace
