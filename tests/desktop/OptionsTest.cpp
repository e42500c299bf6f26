/*
 * Checks the command line parser, the help text and the default data folder. parseOptions takes
 * the arguments without the program name and gives a result that tests false on bad input, with
 * the reason written to the error string. The screens that --show accepts come from a registry, so
 * the level screens are registered while this program's globals are initialised, and the help and
 * error texts are compared with that registry instead of a fixed list.
 */
#include "desktop/Options.h"

#include <gtest/gtest.h>

#include "app/LevelDevelopmentScreens.h"
#include "ui/DevelopmentScreens.h"

namespace {

// As the program does before it reads its arguments.
const bool kLevelScreensKnown = (registerLevelDevelopmentScreens(), true);

TEST(OptionsTest, ReadsEveryOption) {
    std::string error;
    auto o = parseOptions({"--headless", "--frames", "120", "--screenshot", "shot.png", "--assets", "a", "--settings",
                           "s.json", "--data", "d", "--language", "zh", "--device", "1125x2436", "--show", "settings"},
                          &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->screenshot, "shot.png");
    EXPECT_EQ(o->assets, "a");
    EXPECT_EQ(o->settings, "s.json");
    EXPECT_EQ(o->data, "d");
    EXPECT_EQ(o->language, "zh");
    EXPECT_EQ(o->show, "settings");
    EXPECT_EQ(o->device, engine::Size(1125, 2436));
}

TEST(OptionsTest, ReadsTheLevelToOpenAndTheSeed) {
    std::string error;
    auto o = parseOptions({"--level", "6", "--seed", "7"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->level, 6);
    EXPECT_EQ(o->seed, 7u);

    // The upper limits themselves are accepted: level 800 and seed 4294967295, the largest 32-bit
    // value. One more of either is among the rejected cases further down.
    o = parseOptions({"--level", "800", "--seed", "4294967295"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->level, 800);
    EXPECT_EQ(o->seed, 4294967295u);

    // The error pointer may be null when the caller does not want the reason.
    o = parseOptions({}, nullptr);
    ASSERT_TRUE(o);
    // Level 0 means none was asked for; it cannot be confused with a request, since "--level 0" is
    // refused.
    EXPECT_EQ(o->level, 0);
    EXPECT_FALSE(o->seed);
}

TEST(OptionsTest, DefaultsToAWindowOnTheStandardFrameUntilClosed) {
    auto o = parseOptions({}, nullptr);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->frames, 0);
    EXPECT_EQ(o->device, engine::Size(1080, 1920));
    EXPECT_TRUE(o->language.empty());
}

TEST(OptionsTest, RejectsBadArgumentsWithAReason) {
    // Covers a missing value, text that is no number, a number with letters after it ("12x",
    // "7s"), values just outside the range, unknown names and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},          {"--frames", "ten"},      {"--frames", "0"},       {"--frames", "-3"},
        {"--frames", "12x"},   {"--device", "1080"},     {"--device", "0x1920"},  {"--device", "axb"},
        {"--language", "fr"},  {"--screenshot"},         {"--fullscreen"},        {"--data", ""},
        {"--show", "map"},
        {"--level", "0"},      {"--level", "801"},       {"--level", "six"},      {"--level"},
        {"--seed", "-1"},      {"--seed", "4294967296"}, {"--seed", "7s"},
    };
    for (const auto& args : cases) {
        std::string error;
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_FALSE(parseOptions(args, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(OptionsTest, TheHelpListsEveryOptionAndTheScreensShowTakes) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-h"}, {"--headless", "--help"}}) {
        auto o = parseOptions(args, nullptr);
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->help);
    }
    const std::string usage = usageText();
    for (const char* option : {"--help", "--headless", "--frames N", "--screenshot FILE.png", "--assets DIR",
                               "--settings FILE", "--data DIR", "--language en|zh", "--device WxH", "--show SCREEN"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    ASSERT_FALSE(developmentScreenNames().empty());
    std::string error;
    // A misspelt screen name, to get the error text that has to offer the valid names.
    EXPECT_FALSE(parseOptions({"--show", "mpa"}, &error));
    for (const std::string& screen : developmentScreenNames()) {
        EXPECT_NE(usage.find(screen), std::string::npos) << screen;
        EXPECT_NE(error.find(screen), std::string::npos) << error;
    }
    // The screens over a level are listed after the note that they need one, the others before it.
    const std::string note = "--level N, which these need: ";
    // Takes the rest of the line after the note and puts separators at both ends, so "pause, quit"
    // becomes ", pause, quit,". Searching for ", quit," then matches whole names, and a name that
    // is part of a longer one is not found by mistake.
    const size_t start = usage.find(note);
    ASSERT_NE(start, std::string::npos) << usage;
    const size_t end = usage.find('\n', start);
    const std::string overLevel = ", " + usage.substr(start + note.size(), end - start - note.size()) + ",";
    for (const std::string& screen : developmentScreenNames())
        EXPECT_EQ(overLevel.find(", " + screen + ",") != std::string::npos, developmentScreenNeedsLevel(screen))
            << screen;
}

TEST(OptionsTest, ScreensOverALevelNeedTheLevel) {
    // The flag's initialiser calls the registration and then yields true through the comma
    // operator, so the parser knows these screens by now.
    ASSERT_TRUE(kLevelScreensKnown);
    for (const char* screen : {"pause", "quit", "restart", "continue", "lose"}) {
        SCOPED_TRACE(screen);
        std::string error;
        // The screen name is valid here; what is refused is the absence of a level, and the
        // message must name the option to add.
        EXPECT_FALSE(parseOptions({"--show", screen}, &error));
        EXPECT_NE(error.find("--level"), std::string::npos) << error;
        auto o = parseOptions({"--show", screen, "--level", "6"}, &error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->show, screen);
    }
}

TEST(OptionsTest, TheDataFolderFollowsXdgThenHome) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may change the storage that getenv pointed to.
    const std::string keep = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(defaultDataFolder(), "/tmp/xdg/marivell");
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(defaultDataFolder(), "/home/player/.local/share/marivell");
    // A variable that was not set at the start is removed again, not left behind with an empty
    // value.
    if (xdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
