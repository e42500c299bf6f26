#include "engine/io/UserDefault.h"

#include <memory>

#include "engine/io/FileUtils.h"

namespace engine {

namespace {

constexpr const char* kFileName = "UserDefault.xml";

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault());
    return slot.get();
}

void UserDefault::reset() {
    auto* self = getInstance();
    self->_loaded = false;
    self->_values.clear();
    self->_path.clear();
}

void UserDefault::load() {
    if (_loaded) return;
    _loaded = true;
    _path = FileUtils::getInstance()->getWritablePath() + kFileName;
    // A missing or damaged file reads as empty; the next flush replaces it.
    _values = FileUtils::getInstance()->getValueMapFromFile(_path);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    load();
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second.asString();
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    load();
    _values[key] = Value(value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    load();
    _values.erase(key);
}

bool UserDefault::flush() {
    load();
    return FileUtils::getInstance()->writeValueMapToFile(_values, _path);
}

}  // namespace engine
