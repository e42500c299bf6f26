// Leaving from the pause popup: quitting to the map, restarting through the pre-level popup, and
// the warning texts.
#include <gtest/gtest.h>

#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "level/popups/PauseLayer.h"
#include "level/popups/WarningLayer.h"
#include "map/LevelSelectedLayer.h"
#include "map/MenuScene.h"
#include "tests/level_popups/PopupFixture.h"

using namespace engine;

namespace {

class WarningLayerTest : public PopupTest {
protected:
    // The warning of the pause popup's leave button `button`.
    WarningLayer* warnFrom(const std::string& button) {
        // The board has to be at rest, since a busy level may refuse the press. The result is null
        // when no warning opened, so callers assert it before pressing on.
        pressPause();
        press(popup<PauseLayer>(), "//" + button);
        return popup<WarningLayer>();
    }
};

TEST_F(WarningLayerTest, QuitOpensTheMapOnTheLevel) {
    ASSERT_TRUE(openIdle({}, 5));
    ASSERT_TRUE(warnFrom("Quit"));
    press(popup<WarningLayer>(), "//Confirm");
    MenuScene* map = waitForScene<MenuScene>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->focusLevel, 5);
}

TEST_F(WarningLayerTest, TrainingQuitOpensTheMapAtItsOwnFocus) {
    // The level is opened at index 5 again, so a focus of 0 at the end cannot come from the
    // level's own index.
    GameScene* level = openIdle({}, 5);
    ASSERT_TRUE(level);
    // This has to come before the pause popup opens, or it would offer Quit and Restart and no
    // QuitTraining.
    level->targetType = TargetTraining;
    ASSERT_TRUE(warnFrom("QuitTraining"));
    press(popup<WarningLayer>(), "//Confirm");
    MenuScene* map = waitForScene<MenuScene>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->focusLevel, 0);   // no level passed yet
}

TEST_F(WarningLayerTest, RestartShowsThePreLevelPopupWhoseCloseBringsThePauseBack) {
    GameScene* level = openIdle({{"Type", "Time"}, {"Limit", "60"}}, 4);
    ASSERT_TRUE(level);
    ASSERT_TRUE(warnFrom("Restart"));
    EXPECT_FALSE(popup<WarningLayer>()->isQuit);
    press(popup<WarningLayer>(), "//Confirm");
    EXPECT_EQ(count<WarningLayer>(), 0);
    LevelSelectedLayer* selected = popup<LevelSelectedLayer>();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->levelIndex, 4);

    press(selected, "//Close");
    EXPECT_EQ(count<LevelSelectedLayer>(), 0);
    ASSERT_EQ(count<PauseLayer>(), 1);
    // Confirming the restart has not left the level yet: the same scene is still running, so the
    // player can go back to it.
    EXPECT_EQ(game(), level);
    // The value is read after the warning and the pre-level popup have both gone, and the returned
    // pause popup must still hold the clock there.
    const float paused = level->elapsedTime;
    advance(0.5);
    EXPECT_FLOAT_EQ(level->elapsedTime, paused);
    frames(1);
    press(popup<PauseLayer>(), "//Close");
    advance(0.5);
    EXPECT_GT(level->elapsedTime, paused + 0.4f);
}

TEST_F(WarningLayerTest, EveryLevelWarnsOfTheLostLife) {
    // The levels are opened one after another with the previous warning still up. The lookup goes
    // through the running scene, so it finds the new level's warning.
    for (int levelIndex : {0, 2, 3}) {
        SCOPED_TRACE(levelIndex);
        ASSERT_TRUE(openIdle({}, levelIndex));
        WarningLayer* warning = warnFrom("Quit");
        ASSERT_TRUE(warning);
        auto* text = dynamic_cast<Label*>(warning->contentNode->getChildByName("Text"));
        ASSERT_TRUE(text);
        // The expected text comes from the same lookup key, so a change of wording or language
        // does not break the test.
        EXPECT_EQ(text->getString(), LocalLanguage::getInstance()->localizedString("LostOneLife"));
        EXPECT_FALSE(warning->isTraining);
    }
}

}  // namespace
