#pragma once
// Stored settings: a small durable key-value file in the writable folder ("UserDefault.xml").
#include <string>

#include "engine/core/Value.h"

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    static void reset();   // forget the loaded values (tests; the next use reloads from disk)

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    // Writes the settings to disk atomically; false on failure.
    bool flush();

private:
    UserDefault() = default;
    void load();
    bool _loaded = false;
    std::string _path;   // the file the values came from; flushes go back to it
    ValueMap _values;
};

}  // namespace engine
