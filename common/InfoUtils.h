#pragma once
// The player's progress on the device: named key-value stores, one property-list file each in the
// writable folder, guarded by a digest in the engine's stored settings. Text values are held
// enciphered with the storage cipher. Every write rewrites the store's file at once.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

class InfoUtils {
public:
    struct Info {
        std::string path;         // writable folder + "Info" + store + ".plist"
        std::string recordName;   // "Info" + store: the digest's key in the stored settings
        engine::ValueMap values;
    };

    static InfoUtils* getInstance();
    // Frees the singleton and every store read so far (the next use reads the files again).
    static void destroyInstance();

    // "" when the key is absent or holds an empty text.
    std::string stringForKey(const std::string& store, const std::string& key);
    // Enciphers the text and stores it; true when the store file was written.
    bool setStringForKey(const std::string& store, const std::string& key, const std::string& text);
    // A copy of the stored value; the null value when the key is absent.
    engine::Value valueForKey(const std::string& store, const std::string& key);
    bool setValueForKey(const std::string& store, const std::string& key, const engine::Value& value);
    bool setValueForKey(const std::string& store, const std::string& key, engine::Value&& value);
    // Enciphers and stores several texts of one store in one write: all of them, or none.
    bool setStringsForKeys(const std::string& store, const std::vector<std::pair<std::string, std::string>>& texts);
    // Empties the store and writes it; true when the file was written.
    bool clearFile(const std::string& store);
    // A write that is refused (false) changes nothing, in memory or on disk.

    // Writes the stored settings when a write left its digest pending, so the files on disk read
    // as the digests of record say; for a clean quit and for going to the background.
    bool flushDigests();

    // MD5 (lowercase hex) of the file's bytes followed by the device id.
    std::string getInfoToken(const std::string& path);
    // The store's record, read from its file on first use.
    Info& getInfo(const std::string& store);

private:
    InfoUtils() = default;
    bool save(Info& info);
    bool setValues(Info& info, std::vector<std::pair<std::string, engine::Value>> values);

    std::unordered_map<std::string, Info> _infos;
    bool _digestsUnflushed = false;
};
