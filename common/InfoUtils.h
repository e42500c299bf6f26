#pragma once
// The player's progress on the device: named key-value stores, one property-list file each in the
// writable folder, guarded by a digest in the engine's stored settings. Text values are held
// enciphered with the storage cipher. Every write rewrites the store's file at once.
#include <string>
#include <unordered_map>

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
    // Empties the store and writes it; true when the file was written.
    bool clearFile(const std::string& store);

    // MD5 (lowercase hex) of the file's bytes followed by the device id.
    std::string getInfoToken(const std::string& path);
    // The store's record, read from its file on first use.
    Info& getInfo(const std::string& store);

private:
    InfoUtils() = default;
    bool save(Info& info);

    std::unordered_map<std::string, Info> _infos;
};
