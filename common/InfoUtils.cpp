#include "common/InfoUtils.h"

#include <memory>
#include <optional>

#include "common/CommonUtils.h"
#include "common/Md5.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/io/UserDefault.h"

using namespace engine;

namespace {

std::unique_ptr<InfoUtils>& instance() {
    static std::unique_ptr<InfoUtils> p;
    return p;
}

// A write stores the digest of the file it is about to put in place under this second key first;
// on disk it stays there until a later flush carries the new digest of record, so a crash at any
// step leaves a file that one of the two digests vouches for.
std::string pendingDigestKey(const std::string& recordName) { return recordName + "Pending"; }

std::string digestOf(const std::string& fileBytes) { return Md5::hex(fileBytes + CommonUtils::getDeviceUID()); }

}  // namespace

InfoUtils* InfoUtils::getInstance() {
    if (!instance()) instance().reset(new InfoUtils());
    return instance().get();
}

void InfoUtils::destroyInstance() { instance().reset(); }

InfoUtils::Info& InfoUtils::getInfo(const std::string& store) {
    auto found = _infos.find(store);
    if (found != _infos.end()) return found->second;

    Info info;
    info.path = FileUtils::getInstance()->getWritablePath() + "Info" + store + ".plist";
    info.recordName = "Info" + store;
    FileUtils* files = FileUtils::getInstance();
    if (files->isFileExist(info.path)) {
        const std::string bytes = files->getStringFromFile(info.path);
        info.values = plist::parseDictionary(bytes).value_or(ValueMap{});
        const std::string digest = digestOf(bytes);
        UserDefault* settings = UserDefault::getInstance();
        const std::string pendingKey = pendingDigestKey(info.recordName);
        const std::string pending = settings->getStringForKey(pendingKey);
        if (digest == settings->getStringForKey(info.recordName)) {
            // The file is the one last completed.
        } else if (!pending.empty() && digest == pending) {
            // A crash after the new file was in place: it becomes the store's file of record, so the
            // next write can use the second key again.
            settings->setStringForKey(info.recordName, pending);
            settings->deleteValueForKey(pendingKey);
            settings->flush();
        } else if (!info.values.empty()) {
            info.values.clear();   // edited, copied from another device, or torn
        }
    }
    return _infos.emplace(store, std::move(info)).first->second;
}

std::string InfoUtils::getInfoToken(const std::string& path) {
    return digestOf(FileUtils::getInstance()->getStringFromFile(path));
}

std::string InfoUtils::stringForKey(const std::string& store, const std::string& key) {
    const Info& info = getInfo(store);
    auto found = info.values.find(key);
    if (found == info.values.end()) return "";
    return CommonUtils::decrypt(found->second.asString().c_str());
}

bool InfoUtils::setStringForKey(const std::string& store, const std::string& key, const std::string& text) {
    return setValueForKey(store, key, Value(CommonUtils::encrypt(text.c_str())));
}

Value InfoUtils::valueForKey(const std::string& store, const std::string& key) {
    const Info& info = getInfo(store);
    auto found = info.values.find(key);
    return found == info.values.end() ? Value() : found->second;
}

// A refused write leaves the store as it was, in memory as on disk: a later write of another key must
// not carry the refused value to the file.
bool InfoUtils::setValueForKey(const std::string& store, const std::string& key, const Value& value) {
    return setValues(getInfo(store), {{key, value}});
}

bool InfoUtils::setValueForKey(const std::string& store, const std::string& key, Value&& value) {
    std::vector<std::pair<std::string, Value>> values;
    values.emplace_back(key, std::move(value));
    return setValues(getInfo(store), std::move(values));
}

bool InfoUtils::setStringsForKeys(const std::string& store,
                                  const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<std::pair<std::string, Value>> values;
    for (const auto& [key, text] : texts) values.emplace_back(key, Value(CommonUtils::encrypt(text.c_str())));
    return setValues(getInfo(store), std::move(values));
}

// The values are moved in and the ones they replace moved aside, not copied: a queue of changes is
// one value of thousands of texts.
bool InfoUtils::setValues(Info& info, std::vector<std::pair<std::string, Value>> values) {
    std::vector<std::pair<std::string, std::optional<Value>>> before;
    for (auto& [key, value] : values) {
        auto found = info.values.find(key);
        if (found == info.values.end()) {
            before.emplace_back(key, std::nullopt);
            info.values.emplace(key, std::move(value));
        } else {
            before.emplace_back(key, std::move(found->second));
            found->second = std::move(value);
        }
    }
    if (save(info)) return true;
    // Back in reverse, so a key given twice ends as it was before the first.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (it->second) info.values[it->first] = std::move(*it->second);
        else info.values.erase(it->first);
    }
    return false;
}

bool InfoUtils::clearFile(const std::string& store) {
    Info& info = getInfo(store);
    ValueMap before = std::move(info.values);
    info.values.clear();
    if (save(info)) return true;
    info.values = std::move(before);
    return false;
}

bool InfoUtils::flushDigests() {
    if (!_digestsUnflushed) return true;
    if (!UserDefault::getInstance()->flush()) return false;
    _digestsUnflushed = false;
    return true;
}

bool InfoUtils::save(Info& info) {
    const std::string bytes = plist::write(info.values);
    const std::string digest = digestOf(bytes);
    UserDefault* settings = UserDefault::getInstance();
    const std::string pendingKey = pendingDigestKey(info.recordName);

    // Without the new digest on disk first, a crash just after the rename would lose the store.
    settings->setStringForKey(pendingKey, digest);
    if (!settings->flush()) {
        settings->deleteValueForKey(pendingKey);
        return false;
    }
    const bool written = atomicWriteFile(info.path, bytes);
    // A write can also fail after its rename (the folder sync), with the new file already in place:
    // the new digest then follows it and the write counts as done, since the file now holds it. The
    // digest never vouches for a file this write did not put there.
    const bool inPlace = written || FileUtils::getInstance()->getStringFromFile(info.path) == bytes;
    if (inPlace) settings->setStringForKey(info.recordName, digest);
    settings->deleteValueForKey(pendingKey);
    // When the new file is in place the settings are not flushed again: the pending digest already
    // on disk vouches for it, and the next read, write or flushDigests makes it the digest of record,
    // so a second flush here would only cost two more fsyncs. A digest that vouches for no file is
    // withdrawn at once.
    if (inPlace) _digestsUnflushed = true;
    else settings->flush();
    return inPlace;
}
