#include <gtest/gtest.h>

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

    ASSERT_TRUE(showDevelopmentScreen("help"));
    EXPECT_NE(dynamic_cast<HelpLayer*>(scene()->getChildren().back()), nullptr);
}

TEST_F(DevelopmentScreensTest, UnknownNamesOpenNothing) {
    for (const char* name : {"", "Settings", "shop"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isDevelopmentScreen(name));
        EXPECT_FALSE(showDevelopmentScreen(name));
    }
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
