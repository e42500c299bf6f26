/*
 * Chooses a string table from the device's language when the singleton is first used, then answers
 * lookups from memory. A later language change shows only after destroyInstance and a new
 * getInstance.
 */
#include "common/LocalLanguage.h"

#include "engine/io/FileUtils.h"
#include "engine/platform/JavaBridge.h"

namespace {
LocalLanguage* instance = nullptr;
}

LocalLanguage* LocalLanguage::getInstance() {
    if (!instance) instance = new LocalLanguage();
    return instance;
}

void LocalLanguage::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// Accepts "zh" in either case when the code ends there or '-' or '_' follows: "zh_TW" passes,
// "zho" does not.
bool LocalLanguage::isChineseLanguageCode(const std::string& code) {
    if (code.size() < 2) return false;
    bool zh = (code[0] == 'z' || code[0] == 'Z') && (code[1] == 'h' || code[1] == 'H');
    return zh && (code.size() == 2 || code[2] == '-' || code[2] == '_');
}

// Members initialise in the order the class declares them, and each reads the one before:
// `chinese`, then `path`, then `table`. Keep that order in the header.
LocalLanguage::LocalLanguage()
    : chinese(isChineseLanguageCode(engine::Device::getLanguageCode())),
      path(chinese ? "localized/zh/string.plist" : "localized/en/string.plist"),
      table(engine::FileUtils::getInstance()->getValueMapFromFile(path)) {}

std::string LocalLanguage::localizedString(const std::string& key) const {
    auto found = table.find(key);
    return found == table.end() ? key : found->second.asString();
}

std::string LocalLanguage::localizedFormat(const std::string& key,
                                           std::initializer_list<engine::FormatArg> args) const {
    return engine::checkedFormat(localizedString(key), args);
}
