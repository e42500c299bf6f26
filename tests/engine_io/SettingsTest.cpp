/*
 * Checks how Settings are parsed from JSON, loaded from a file, held as the current settings and
 * located on disk. Failures return nullopt and put a message in the caller's error string, and the
 * tests look for a telling fragment of it. The last two tests change state shared by the whole
 * process, so they save the old value and put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempDir.h"
#include "engine/io/Settings.h"

using engine::Settings;

namespace {

// Holds the largest uint32_t value, 4294967295, and a member the parser does not know, which must
// be ignored and not refused.
const std::string kValid = R"({"storageKey": "0123456789abcdefg", "textureKey": [0, 1, 4294967295, 7],
                               "serverHost": "game.example:80", "shareHost": "share.example",
                               "language": "zh", "unknown": {"ignored": true}})";

// Valid settings with one member's JSON replaced; "" leaves the member out.
std::string replaced(const std::string& member, const std::string& json) {
    const std::pair<std::string, std::string> members[] = {
        {"storageKey", "\"0123456789abcdefg\""}, {"textureKey", "[1, 2, 3, 4]"},
        {"serverHost", "\"127.0.0.1:8642\""},    {"shareHost", "\"127.0.0.1:8643\""},
        {"language", "\"\""},
    };
    // The first member written brings the opening brace and later ones a comma, so leaving out any
    // single member, even the first, still gives valid JSON.
    std::string text;
    for (const auto& [name, value] : members) {
        // An empty json string drops the member, while the two characters "" in quotes write an
        // empty JSON text; the cases below rely on the difference.
        const std::string& written = name == member ? json : value;
        if (written.empty()) continue;
        text += (text.empty() ? "{" : ", ") + ("\"" + name + "\": ") + written;
    }
    return text + "}";
}

TEST(SettingsTest, ParsesEveryMember) {
    std::string error;
    const auto s = Settings::parse(kValid, &error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_EQ(s->storageKey, "0123456789abcdefg");
    EXPECT_EQ(s->textureKey, (std::array<uint32_t, 4>{0, 1, 4294967295u, 7}));
    EXPECT_EQ(s->serverHost, "game.example:80");
    EXPECT_EQ(s->shareHost, "share.example");
    EXPECT_EQ(s->language, "zh");

    // Leaving out the language is allowed and gives an empty text; the other four members are
    // required.
    const auto noLanguage = Settings::parse(replaced("language", ""), &error);
    ASSERT_TRUE(noLanguage.has_value()) << error;
    EXPECT_EQ(noLanguage->language, "");
    // The error pointer may be null when the caller does not want the message.
    EXPECT_TRUE(Settings::parse(replaced("language", "\"en\""), nullptr).has_value());
}

TEST(SettingsTest, ProblemsAreNamed) {
    // Each problem is a fragment of the full message. The cases sit just outside the limits: keys
    // of 16 and 18 characters around the required 17, lists of three and five numbers, and
    // 4294967296, one more than a uint32_t can hold.
    const std::pair<std::string, std::string> cases[] = {
        {"not json", "not valid JSON"},
        {"{\"storageKey\": ", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {"\"text\"", "one JSON object"},
        {replaced("storageKey", ""), "\"storageKey\" is missing"},
        {replaced("storageKey", "\"0123456789abcdef\""), "exactly 17 characters long, not 16"},
        {replaced("storageKey", "\"0123456789abcdefgh\""), "exactly 17 characters long, not 18"},
        {replaced("storageKey", "17"), "\"storageKey\" must be a text"},
        {replaced("textureKey", ""), "\"textureKey\" is missing"},
        {replaced("textureKey", "[1, 2, 3]"), "\"textureKey\" must be a list of four"},
        {replaced("textureKey", "[1, 2, 3, 4, 5]"), "\"textureKey\" must be a list of four"},
        {replaced("textureKey", "[1, 2, 3, -4]"), "\"textureKey\" must be a list of four"},
        {replaced("textureKey", "[1, 2, 3, 4294967296]"), "\"textureKey\" must be a list of four"},
        {replaced("textureKey", "[1, 2, 3, 4.5]"), "\"textureKey\" must be a list of four"},
        {replaced("textureKey", "[1, 2, 3, \"4\"]"), "\"textureKey\" must be a list of four"},
        {replaced("textureKey", "\"1,2,3,4\""), "\"textureKey\" must be a list of four"},
        {replaced("serverHost", ""), "\"serverHost\" is missing"},
        {replaced("serverHost", "\"\""), "\"serverHost\" must not be empty"},
        {replaced("serverHost", "8642"), "\"serverHost\" must be a text"},
        {replaced("shareHost", ""), "\"shareHost\" is missing"},
        {replaced("shareHost", "\"\""), "\"shareHost\" must not be empty"},
        {replaced("shareHost", "null"), "\"shareHost\" must be a text"},
        {replaced("language", "\"fr\""), "\"language\" must be \"en\", \"zh\" or \"\""},
        {replaced("language", "1"), "\"language\" must be a text"},
    };
    for (const auto& [json, problem] : cases) {
        // A fresh string for each case keeps a message from the case before from matching.
        std::string error;
        EXPECT_EQ(Settings::parse(json, &error), std::nullopt) << json;
        EXPECT_NE(error.find(problem), std::string::npos) << json << "\n -> " << error;
    }
}

TEST(SettingsTest, LoadNamesTheFile) {
    TempDir dir;
    std::string error;
    EXPECT_EQ(Settings::load(dir.path("absent.json"), &error), std::nullopt);
    EXPECT_NE(error.find(dir.path("absent.json")), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // A path that exists but is no readable file gets a different message from a missing one.
    EXPECT_EQ(Settings::load(dir.path(), &error), std::nullopt);   // a folder
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;

    // For a bad value the message carries both the path and the member, so the user knows which
    // file to edit.
    dir.write("bad.json", replaced("storageKey", "\"short\""));
    EXPECT_EQ(Settings::load(dir.path("bad.json"), &error), std::nullopt);
    EXPECT_NE(error.find(dir.path("bad.json")), std::string::npos) << error;
    EXPECT_NE(error.find("storageKey"), std::string::npos) << error;

    // Nested far past any real file: refused as a parse error, not by running out of stack.
    dir.write("deep.json", std::string(200000, '[') + std::string(200000, ']'));
    EXPECT_EQ(Settings::load(dir.path("deep.json"), &error), std::nullopt);
    EXPECT_NE(error.find(dir.path("deep.json")), std::string::npos) << error;
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;

    dir.write("good.json", kValid);
    const auto s = Settings::load(dir.path("good.json"), &error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_EQ(s->serverHost, "game.example:80");
}

TEST(SettingsTest, DevelopmentSettingsFileIsValid) {
    std::string error;
    // The source folder is fixed when the test is built, so the result does not depend on the
    // working directory.
    const auto s = Settings::load(std::string(MARIVELL_SOURCE_DIR) + "/assets/settings.json", &error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_EQ(s->storageKey.size(), 17u);
    EXPECT_EQ(s->language, "");
}

TEST(SettingsTest, CurrentSettingsAreWhatWasSet) {
    // This is a copy, so it keeps the old settings when setCurrent replaces them.
    const Settings saved = Settings::current();
    auto s = *Settings::parse(kValid, nullptr);
    Settings::setCurrent(s);
    EXPECT_EQ(Settings::current().shareHost, "share.example");
    Settings::setCurrent(saved);
}

TEST(SettingsTest, PathComesFromTheCommandLineThenTheEnvironmentThenTheAssets) {
    const char* before = std::getenv("MARIVELL_SETTINGS");
    // The text is copied at once because setenv and unsetenv may invalidate the pointer from
    // getenv. Afterwards the pointer is only tested for null, which tells an unset variable from
    // an empty one.
    const std::string saved = before ? before : "";

    ::unsetenv("MARIVELL_SETTINGS");
    EXPECT_EQ(Settings::resolvePath("", "/opt/assets"), "/opt/assets/settings.json");
    EXPECT_EQ(Settings::resolvePath("", "/opt/assets/"), "/opt/assets/settings.json");
    // With no asset folder the name stands alone, without a leading slash that would point at the
    // file system root.
    EXPECT_EQ(Settings::resolvePath("", ""), "settings.json");
    ::setenv("MARIVELL_SETTINGS", "", 1);
    // A variable that is set but empty counts as unset.
    EXPECT_EQ(Settings::resolvePath("", "/opt/assets"), "/opt/assets/settings.json");
    ::setenv("MARIVELL_SETTINGS", "/etc/marivell.json", 1);
    EXPECT_EQ(Settings::resolvePath("", "/opt/assets"), "/etc/marivell.json");
    // The variable is still set here, so this shows that the command line wins over it.
    EXPECT_EQ(Settings::resolvePath("mine.json", "/opt/assets"), "mine.json");

    if (before) {
        ::setenv("MARIVELL_SETTINGS", saved.c_str(), 1);
    } else {
        ::unsetenv("MARIVELL_SETTINGS");
    }
}

}  // namespace
