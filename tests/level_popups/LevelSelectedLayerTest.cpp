// The stand-in pre-level popup: its start takes a life from the fourth level on and opens the
// level; without a life, or for a level that cannot be read, it does nothing.
#include <gtest/gtest.h>

#include "engine/ui/ControlButton.h"
#include "level/LevelSource.h"
#include "map/LevelSelectedLayer.h"
#include "model/Life.h"
#include "tests/level_popups/PopupFixture.h"

using namespace engine;

namespace {

// Puts the pre-level popup over a running level, presses its buttons and watches the lives and the
// running scene. The replaced level stays held by a counted reference, because a new scene is
// recognised by its address: a freed one could hand its address to the next. Tests that expect a
// start and tests that expect none use the same frame loop, so "nothing happened" means that no
// other level came up within 120 frames.
class LevelSelectedLayerTest : public PopupTest {
protected:
    // The popup of `levelIndex` over a running level, which stays held.
    LevelSelectedLayer* openOver(int levelIndex) {
        if (!openIdle()) return nullptr;
        held = game();
        LevelSelectedLayer* selected = LevelSelectedLayer::create(levelIndex);
        if (selected) scene()->addChild(selected);
        return selected;
    }
    // Frames until another level scene runs; false when none did.
    bool anotherLevelOpens() {
        for (int i = 0; i < 120; ++i) {
            frames(1);
            if (game() && game() != held.get()) return true;
        }
        return false;
    }
    RefPtr<GameScene> held;
};

TEST_F(LevelSelectedLayerTest, TheStartTakesALifeFromTheFourthLevel) {
    struct Case {
        int levelIndex;
        int livesSpent;
    };
    // levelIndex counts from 0, so index 2 is the third level and free, and index 3 is the fourth
    // and the first to cost a life.
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{9, 1}}) {
        SCOPED_TRACE(c.levelIndex);
        LevelSelectedLayer* selected = openOver(c.levelIndex);
        ASSERT_TRUE(selected);
        const int lives = Life::getLives();
        press(selected, "//Start");
        EXPECT_EQ(Life::getLives(), lives - c.livesSpent);
        ASSERT_TRUE(anotherLevelOpens());
        EXPECT_EQ(game()->levelIndex, c.levelIndex);
        // Restores the life just spent, so that the cases do not depend on their order.
        Life::renewFullLives();
    }
}

TEST_F(LevelSelectedLayerTest, NoLifeLeftStartsNothing) {
    LevelSelectedLayer* selected = openOver(5);
    ASSERT_TRUE(selected);
    while (Life::getLives() > 0) ASSERT_TRUE(Life::useOneLife());
    press(selected, "//Start");
    EXPECT_FALSE(anotherLevelOpens());
    EXPECT_EQ(popup<LevelSelectedLayer>(), selected);
}

TEST_F(LevelSelectedLayerTest, ALevelThatCannotBeReadCostsNoLife) {
    ASSERT_TRUE(openIdle());
    held = game();
    // The texts are replaced after openIdle, which needs a readable level itself. From here on the
    // source gives an empty text for whatever level is asked.
    LevelSource::setLevelTexts([](int) { return std::string(); });
    LevelSelectedLayer* selected = LevelSelectedLayer::create(5);
    ASSERT_TRUE(selected);
    scene()->addChild(selected);
    auto* start = dynamic_cast<ControlButton*>(findNodeByPath(selected, "//Start"));
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isEnabled());
    const int lives = Life::getLives();
    // The handler is called directly because the button is disabled; it must refuse the start by
    // itself, too.
    selected->startBtnTouchUpInside(start, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(Life::getLives(), lives);
    EXPECT_FALSE(anotherLevelOpens());
}

TEST_F(LevelSelectedLayerTest, CloseRunsTheOpenersCallbackFirst) {
    LevelSelectedLayer* selected = openOver(5);
    ASSERT_TRUE(selected);
    bool stillThere = false;
    // The callback looks for the popup while it runs. Finding it proves the order: the callback
    // first, the removal after it.
    selected->closeCallback = [this, &stillThere] { stillThere = popup<LevelSelectedLayer>() != nullptr; };
    press(selected, "//Close");
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(count<LevelSelectedLayer>(), 0);
}

}  // namespace
