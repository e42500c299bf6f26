// The storage cipher and the readers of the enciphered data files.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Aes256Cbc.h"
#include "common/CommonUtils.h"
#include "common/TrainingMaps.h"
#include "engine/core/Format.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/ZipFile.h"

using namespace engine;

namespace {

constexpr const char* kLevelArchive = "data.bin";

// The storage key text followed by zero bytes up to the AES-256 key size.
void storageKey(uint8_t key[Aes256Cbc::kKeySize]) {
    std::memset(key, 0, Aes256Cbc::kKeySize);
    const std::string& text = Settings::current().storageKey;
    std::memcpy(key, text.data(), std::min(text.size(), Aes256Cbc::kKeySize));
}

bool isWholeBlocks(size_t length) { return length > 0 && length % Aes256Cbc::kBlockSize == 0; }

bool cipherInPlace(bool encipher, unsigned char* data, size_t length) {
    if (!isWholeBlocks(length)) return false;
    uint8_t key[Aes256Cbc::kKeySize];
    storageKey(key);
    const uint8_t zeroIv[Aes256Cbc::kBlockSize] = {};
    return encipher ? Aes256Cbc::encrypt(key, zeroIv, data, length) : Aes256Cbc::decrypt(key, zeroIv, data, length);
}

std::string upToFirstZero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

// Deciphers a whole data file; nullopt when it is missing or not whole blocks (broken or foreign).
std::optional<std::string> decipheredFile(const char* path) {
    if (!path || !*path) return std::nullopt;
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (!cipherInPlace(false, bytes.data(), bytes.size())) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The archive was zero-padded to whole cipher blocks; the ZIP reader wants it to end with its
// end-of-central-directory record, so the padding after that record (and its comment) goes.
void dropPaddingAfterZipEnd(std::string& archive) {
    constexpr size_t kEndRecordSize = 22;
    static const char kEndSignature[] = {'P', 'K', 5, 6};
    if (archive.size() < kEndRecordSize) return;
    for (size_t pos = archive.size() - kEndRecordSize + 1; pos-- > 0;) {
        if (archive.compare(pos, 4, kEndSignature, 4) != 0) continue;
        const size_t commentLength = static_cast<unsigned char>(archive[pos + 20]) |
                                     static_cast<size_t>(static_cast<unsigned char>(archive[pos + 21])) << 8;
        const size_t end = pos + kEndRecordSize + commentLength;
        if (end <= archive.size()) archive.resize(end);
        return;
    }
}

// What the opened archive was read from: the file found for its name, its size and last cipher
// block, and the key it was deciphered with. In cipher-block chaining the last block depends on
// every byte before it, so any change to the file shows there and opens the archive afresh.
struct ArchiveSource {
    std::string path;
    std::string key;
    off_t size = 0;
    std::array<char, Aes256Cbc::kBlockSize> lastBlock{};

    bool operator==(const ArchiveSource&) const = default;
};

std::optional<ArchiveSource> archiveSource() {
    ArchiveSource source;
    source.path = FileUtils::getInstance()->fullPathForFilename(kLevelArchive);
    if (source.path.empty()) return std::nullopt;
    const int fd = ::open(source.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    bool read = ::fstat(fd, &info) == 0;
    source.size = info.st_size;
    const auto blockSize = static_cast<off_t>(source.lastBlock.size());
    if (read && source.size >= blockSize)
        read = ::pread(fd, source.lastBlock.data(), source.lastBlock.size(), source.size - blockSize) == blockSize;
    ::close(fd);
    if (!read) return std::nullopt;
    source.key = Settings::current().storageKey;
    return source;
}

// The level archive, deciphered and indexed once: every level opened reads one entry of it.
class OpenedArchive {
public:
    std::string entry(const std::string& name) {
        std::lock_guard<std::mutex> lock(_mutex);
        const std::optional<ArchiveSource> source = archiveSource();
        if (!source) {
            _zip.reset();
            return "";
        }
        if (!_zip || !(*source == _source)) open(*source);
        return _zip ? _zip->getFileData(name).value_or("") : "";
    }

private:
    void open(const ArchiveSource& source) {
        _source = source;
        _zip.reset();
        std::optional<std::string> archive = decipheredFile(source.path.c_str());
        if (!archive) return;
        dropPaddingAfterZipEnd(*archive);
        _zip = ZipFile::openFromMemory(*archive);
    }

    std::mutex _mutex;
    ArchiveSource _source;
    std::unique_ptr<ZipFile> _zip;
};

std::string archiveEntry(const std::string& name) {
    static OpenedArchive archive;
    return archive.entry(name);
}

}  // namespace

std::string CommonUtils::encrypt(const char* text) {
    if (!text || !*text) return "";
    size_t length = std::strlen(text);
    size_t padded = (length + Aes256Cbc::kBlockSize - 1) / Aes256Cbc::kBlockSize * Aes256Cbc::kBlockSize;
    std::string buffer(padded, '\0');
    std::memcpy(buffer.data(), text, length);
    cipherInPlace(true, reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
    return base64::encode(buffer);
}

std::string CommonUtils::decrypt(const char* text) {
    if (!text || !*text) return "";
    std::optional<std::string> bytes = base64::decode(text);
    // A damaged value or reply may decode to a partial block: refuse it rather than read past it.
    if (!bytes || !cipherInPlace(false, reinterpret_cast<unsigned char*>(bytes->data()), bytes->size())) return "";
    return upToFirstZero(*bytes);
}

void CommonUtils::encrypt(unsigned char* data, int length) {
    if (data && length > 0) cipherInPlace(true, data, static_cast<size_t>(length));
}

void CommonUtils::decrypt(unsigned char* data, int length) {
    if (data && length > 0) cipherInPlace(false, data, static_cast<size_t>(length));
}

std::string CommonUtils::base64Encrypt(const char* text) {
    if (!text || !*text) return "";
    return base64::encode(text);
}

std::string CommonUtils::base64Decrypt(const char* text) {
    if (!text || !*text) return "";
    std::optional<std::string> bytes = base64::decode(text);
    return bytes ? upToFirstZero(*bytes) : "";
}

std::string CommonUtils::getBinFileContents(const char* path) {
    std::optional<std::string> text = decipheredFile(path);
    return text ? upToFirstZero(*text) : "";
}

std::string CommonUtils::getLevelInfo(int levelNumber) {
    if (levelNumber < 1) return "";
    return archiveEntry(format("data/level_%d.tmx", levelNumber));
}

std::string CommonUtils::getTrainingInfo(TrainingType) {
    return archiveEntry(format("data/training_%d.tmx", TrainingMaps::drawMapNumber()));
}
