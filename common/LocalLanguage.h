#pragma once
// The string table of the device's language, chosen once per run: Chinese devices read
// "localized/zh/string.plist", every other language "localized/en/string.plist". Pictures with
// language variants follow the same choice (`isChinese`).
#include <initializer_list>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Value.h"

class LocalLanguage {
public:
    static LocalLanguage* getInstance();
    static void destroyInstance();

    // The table's text for the key; the key itself when the table lacks it.
    std::string localizedString(const std::string& key) const;
    // The table's text used as a printf-style format. A text whose specifiers do not match the
    // arguments comes back unformatted, so a faulty table entry can never misread its arguments.
    std::string localizedFormat(const std::string& key, std::initializer_list<engine::FormatArg> args) const;

    bool isChinese() const { return chinese; }
    const std::string& tablePath() const { return path; }

    // True for language codes such as "zh", "zh-CN" or "zh_TW".
    static bool isChineseLanguageCode(const std::string& code);

private:
    LocalLanguage();

    bool chinese = false;
    std::string path;
    engine::ValueMap table;
};
