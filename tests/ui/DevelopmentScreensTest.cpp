/*
 * Checks the registry that opens a screen by name over the running scene. The cases cover built-in
 * names, unknown names and names registered by a test, including names that are already taken.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "tests/ui/UiFixture.h"
#include "ui/DevelopmentScreens.h"
#include "ui/HelpLayer.h"
#include "ui/SettingLayer.h"

namespace {

class DevelopmentScreensTest : public UiFixture {};

TEST_F(DevelopmentScreensTest, KnownNamesOpenTheirScreenOverTheRunningScene) {
    EXPECT_TRUE(isDevelopmentScreen("settings"));
    ASSERT_TRUE(showDevelopmentScreen("settings"));
    ASSERT_EQ(scene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SettingLayer*>(scene()->getChildren().front()), nullptr);

    // Help opens while the settings layer is still there, so it is looked for as the last child.
    ASSERT_TRUE(showDevelopmentScreen("help"));
    EXPECT_NE(dynamic_cast<HelpLayer*>(scene()->getChildren().back()), nullptr);
}

TEST_F(DevelopmentScreensTest, UnknownNamesOpenNothing) {
    // "Settings" with a capital shows that names are matched by exact case.
    for (const char* name : {"", "Settings", "shop"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isDevelopmentScreen(name));
        EXPECT_FALSE(showDevelopmentScreen(name));
    }
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(DevelopmentScreensTest, RegisteredScreensFollowTheBuiltInOnes) {
    int opened = 0;
    registerDevelopmentScreen("test-over-level", ScreenPlace::OverLevel, [&opened] { return ++opened > 0; });
    // Both names are taken by now. The checks below expect the first entry to win:
    // "test-over-level" still needs a level and opens, and "settings" still needs none.
    registerDevelopmentScreen("test-over-level", ScreenPlace::Alone, [] { return false; });
    registerDevelopmentScreen("settings", ScreenPlace::OverLevel, [] { return false; });
    const std::vector<std::string> names = developmentScreenNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "settings");
    EXPECT_EQ(std::count(names.begin(), names.end(), "test-over-level"), 1);
    EXPECT_TRUE(developmentScreenNeedsLevel("test-over-level"));
    EXPECT_FALSE(developmentScreenNeedsLevel("settings"));
    EXPECT_TRUE(showDevelopmentScreen("test-over-level"));
    EXPECT_EQ(opened, 1);
}

}  // namespace
