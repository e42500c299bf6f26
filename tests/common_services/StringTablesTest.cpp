// The two string tables against each other and against the keys the game's code looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/io/Plist.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = MARIVELL_SOURCE_DIR;

// A file that cannot be opened reads as empty text with no error. Binary mode keeps the bytes as
// they are, without line-end translation.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A table that fails to parse marks the test as failed but still returns, as an empty map, so the
// caller runs on and has to cope with having no keys.
engine::ValueMap readTable(const char* language) {
    fs::path path = kSourceDir / "assets/localized" / language / "string.plist";
    auto table = engine::plist::parseDictionary(readFile(path));
    EXPECT_TRUE(table.has_value()) << path;
    return table.value_or(engine::ValueMap{});
}

std::set<std::string> keysOf(const engine::ValueMap& table) {
    std::set<std::string> keys;
    for (const auto& [key, value] : table) keys.insert(key);
    return keys;
}

// The conversions of a printf-style text in order ("%%" is no conversion).
std::vector<std::string> conversionsOf(const std::string& text) {
    // Group 1 is the length modifier and group 2 the letter; flags, width and precision are
    // matched but not kept, so "%05.2lf" counts as "lf" and "%02d" as "d". A positional form such
    // as "%1$s" does not match at all.
    static const std::regex spec("%[-+ #0]*[0-9]*(?:\\.[0-9]+)?(hh|h|ll|l|z|j|t|L)?([diouxXeEfFgGcsp%])");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), spec); it != std::sregex_iterator(); ++it) {
        // The percent sign is part of the pattern so that "%%" is consumed as a pair. In "100%%d"
        // the second sign would otherwise start a false "%d".
        if ((*it)[2] == "%") continue;
        found.push_back((*it)[1].str() + (*it)[2].str());
    }
    return found;
}

// Every key passed as a literal to localizedString or localizedFormat in the game's code.
std::set<std::string> keysLookedUpInCode() {
    // The match ends at the closing quote, whatever follows it, and white space or a line break
    // may stand around the parenthesis. A key given as a variable, or a literal with a backslash
    // in it, is not found. The scan works on plain text, so a call inside a comment counts too.
    static const std::regex lookup("localized(?:String|Format)\\s*\\(\\s*\"([^\"\\\\]*)\"");
    std::set<std::string> keys;
    for (const char* folder : {"app", "common", "ui", "server", "model", "level", "map", "screens"}) {
        fs::path root = kSourceDir / folder;
        // A folder that does not exist is passed over silently, so the names in the list must
        // follow the source tree; a folder left out of it is not scanned.
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::string text = readFile(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), lookup); it != std::sregex_iterator(); ++it)
                keys.insert((*it)[1].str());
        }
    }
    return keys;
}

// Keys the code builds at run time or keeps in tables of its own, so no lookup names them literally.
std::set<std::string> keysBuiltInCode() {
    std::set<std::string> keys = {"Share", "Rate", "Help", "Feedback", "Music", "Sound"};   // settings captions
    // Gives twenty keys, Help_0_0 to Help_9_1, two for each section.
    for (int section = 0; section < 10; ++section) {
        keys.insert(engine::format("Help_%d_0", section));
        keys.insert(engine::format("Help_%d_1", section));
    }
    return keys;
}

TEST(StringTablesTest, BothTablesHoldTheSameKeysWithTexts) {
    engine::ValueMap en = readTable("en"), zh = readTable("zh");
    // Two tables that both failed to load would be equal and the loops below would have nothing to
    // check, so an empty one ends the test here.
    ASSERT_FALSE(en.empty());
    EXPECT_EQ(keysOf(en), keysOf(zh));
    for (const auto* table : {&en, &zh})
        for (const auto& [key, value] : *table) {
            EXPECT_EQ(value.getType(), engine::Value::Type::STRING) << key;
            EXPECT_FALSE(value.asString().empty()) << key;
        }
}

// printf-style arguments are taken by position, so a translation that swaps "%s" and "%d" would
// read a number as a text pointer. Length modifiers are compared as well: "ld" and "d" differ.
TEST(StringTablesTest, TranslationsTakeTheSameArgumentsInTheSameOrder) {
    engine::ValueMap en = readTable("en"), zh = readTable("zh");
    for (const auto& [key, value] : en) {
        auto other = zh.find(key);
        if (other == zh.end()) continue;   // reported by the key-set test
        // Its caller passes the arguments in each language's own order.
        if (key == "PassedShareWord" || key == "TrainingShareWord") continue;
        EXPECT_EQ(conversionsOf(value.asString()), conversionsOf(other->second.asString())) << key;
    }
}

// Covers one of the keys the previous test leaves out, by pinning the order for each language: two
// numbers and then the text in English, the text first in Chinese.
TEST(StringTablesTest, TheWinShareTakesItsArgumentsInTheOrderOfItsLanguage) {
    engine::ValueMap en = readTable("en"), zh = readTable("zh");
    EXPECT_EQ(conversionsOf(en["PassedShareWord"].asString()), (std::vector<std::string>{"d", "d", "s"}));
    EXPECT_EQ(conversionsOf(zh["PassedShareWord"].asString()), (std::vector<std::string>{"s", "d", "d"}));
}

// The lists stand for what the callers pass, so they have to change together with the calls. An
// empty list means the text must hold no conversion, since nothing is passed for it.
TEST(StringTablesTest, FormatsTakeTheArgumentsTheirCallersPass) {
    const std::vector<std::string> oneText = {"s"}, oneNumber = {"d"};
    const std::pair<const char*, std::vector<std::string>> formats[] = {
        {"AchievementRealized", oneText}, {"TaskRealized", oneText},    {"NewbieTaskRealized", oneText},
        {"RoleCanUnlock", oneText},       {"RoleCanUpgrade", oneText},  {"GameShareWord", oneText},
        {"UseMyInviteCode", oneText},     {"Level", oneNumber},         {"LevelInStep", oneNumber},
        {"LevelInTime", oneNumber},       {"DayIdx", oneNumber},        {"YourRank", oneNumber},
        {"PlayerLevel", oneNumber},       {"RoleLevel", oneNumber},     {"ShareTips", {}},
        {"NetOperating", {}},             {"NeedServer", {}},           {"SyncFailed", {}},
        {"UnitLevel", oneNumber},         {"UnitMove", oneNumber},      {"UnitTime", oneNumber},
    };
    engine::ValueMap en = readTable("en"), zh = readTable("zh");
    for (const auto& [key, conversions] : formats) {
        SCOPED_TRACE(key);
        // Checked first because operator[] would insert a missing key instead of reporting it.
        ASSERT_TRUE(en.count(key) && zh.count(key));
        EXPECT_EQ(conversionsOf(en[key].asString()), conversions);
        EXPECT_EQ(conversionsOf(zh[key].asString()), conversions);
    }
}

// Works in one direction: a key in the tables that no code uses is not reported.
TEST(StringTablesTest, EveryKeyTheCodeLooksUpIsInBothTables) {
    std::set<std::string> looked = keysLookedUpInCode();
    // Guards against a scan that reads nothing, for example after a wrong source path. The loop
    // below would then have no scanned keys to test and would pass.
    ASSERT_TRUE(looked.count("NetOperating")) << "the scan of the sources found none of the known lookups";
    looked.merge(keysBuiltInCode());
    engine::ValueMap en = readTable("en"), zh = readTable("zh");
    for (const std::string& key : looked) {
        EXPECT_TRUE(en.count(key)) << key << " is missing from the English table";
        EXPECT_TRUE(zh.count(key)) << key << " is missing from the Chinese table";
    }
}

}  // namespace
