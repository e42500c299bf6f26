// The in-level popups as development screens: each opens over the level once its board has
// settled, the way the game opens it.
#include <gtest/gtest.h>

#include <functional>

#include "app/LevelDevelopmentScreens.h"
#include "level/popups/FailedLayer.h"
#include "level/popups/LimitedLayer.h"
#include "level/popups/PauseLayer.h"
#include "level/popups/TargetLayer.h"
#include "level/popups/WarningLayer.h"
#include "tests/level_popups/PopupFixture.h"
#include "ui/DevelopmentScreens.h"

namespace {

// Opens each in-level popup by its development screen name and checks that it waits for the board.
// The screens have to be registered before one can be shown by name. After one frame the start
// panel must be up and the asked popup not yet; frames then run until it appears or the budget is
// spent.
class LevelScreensTest : public PopupTest {};

TEST_F(LevelScreensTest, EachOpensOverTheSettledLevel) {
    registerLevelDevelopmentScreens();
    struct Case {
        const char* name;
        std::function<bool()> shown;
    };
    // Quit and restart share one popup class and differ in isQuit, so a check for the class alone
    // would accept the wrong one.
    const Case cases[] = {
        {"pause", [this] { return popup<PauseLayer>() != nullptr; }},
        {"quit", [this] { return popup<WarningLayer>() && popup<WarningLayer>()->isQuit; }},
        {"restart", [this] { return popup<WarningLayer>() && !popup<WarningLayer>()->isQuit; }},
        {"continue", [this] { return popup<LimitedLayer>() && !popup<LimitedLayer>()->isTimeLimit; }},
        {"lose", [this] { return popup<FailedLayer>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openLevel(level()));
        ASSERT_TRUE(showDevelopmentScreen(c.name));
        frames(1);
        EXPECT_TRUE(popup<TargetLayer>()) << "the start panel shows first";
        EXPECT_FALSE(c.shown());
        // The loop stops at the first frame that shows the popup; the check after it fails when
        // the budget ran out.
        for (int i = 0; i < kSettleFrameBudget && !c.shown(); ++i) frames(1);
        EXPECT_TRUE(c.shown());
    }
}

}  // namespace
