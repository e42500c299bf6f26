// The limit as the scene shows it: the label, its warning pulse, the clock of time levels and the
// time-out.
#include "engine/scene/Label.h"
#include "tests/level_play/BoardPlayFixture.h"

namespace {

class LimitsTest : public BoardPlayTest {
protected:
    GameScene* openWithLabel(const std::string& type, int limit) {
        GameScene* scene = openPlay(type, limit);
        if (!scene) return nullptr;
        label = engine::Label::create();
        scene->addChild(label);
        scene->limitLabel = label;
        return scene;
    }
    // The pulse runs when the label's scale moves.
    bool pulsing() {
        const float before = label->getScale();
        advance(0.25);
        return label->getScale() != before || label->getScale() != 1.0f;
    }

    engine::Label* label = nullptr;
};

TEST_F(LimitsTest, AMovesLevelOfTwentyWarnsFromFiveAndEndsAtZero) {
    GameScene* scene = openWithLabel("", 20);
    ASSERT_NE(scene, nullptr);
    for (int move = 0; move < 14; ++move) scene->countLimit(1);
    EXPECT_EQ(label->getString(), "6");
    EXPECT_FALSE(pulsing());
    scene->countLimit(1);
    EXPECT_EQ(label->getString(), "5");
    EXPECT_TRUE(pulsing());
    EXPECT_EQ(effectCount("stepless"), 1);
    for (int move = 0; move < 4; ++move) scene->countLimit(1);
    EXPECT_EQ(effectCount("stepless"), 1);
    scene->countLimit(1);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(scene->endState, 1);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    EXPECT_FALSE(pulsing());
    // On a moves level the fall of the move that spent it handles the end.
    EXPECT_FALSE(scene->isScheduled(GameScene::kWaitClearing));

    scene->endState = 0;   // a continue
    scene->countLimit(-5);
    EXPECT_EQ(label->getString(), "5");
    EXPECT_TRUE(pulsing());
    EXPECT_EQ(effectCount("stepless"), 2);
}

TEST_F(LimitsTest, TheClockOfATimeLevelRunsOnlyWhileTheBoardIsFree) {
    GameScene* scene = openWithLabel("Time", 60);
    ASSERT_NE(scene, nullptr);
    scene->scheduleUpdate();   // the start of play does it
    advance(0.5);
    EXPECT_EQ(label->getString(), "60");
    EXPECT_NEAR(scene->elapsedTime, 0.5f, 0.02f);
    scene->busy = true;
    advance(1);
    EXPECT_NEAR(scene->elapsedTime, 0.5f, 0.02f);
    scene->busy = false;

    scene->elapsedTime = 51.9f;
    advance(0.2);
    EXPECT_EQ(label->getString(), "8");
    EXPECT_EQ(effectCount("stepless"), 1);

    // The training time extra lifts it above the warning.
    scene->elapsedTime = 55.0f;
    scene->countLimit(-8);
    EXPECT_EQ(label->getString(), "13");
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    EXPECT_FALSE(pulsing());
}

TEST_F(LimitsTest, TheTimeOutStartsTheFallStopsTheClockAndDropsTheSelection) {
    GameScene* scene = openWithLabel("Time", 60);
    ASSERT_NE(scene, nullptr);
    scene->scheduleUpdate();
    tapCell(4);
    GameElement* selected = piece(4);
    ASSERT_NE(mark(4), nullptr);
    // The selected cell's piece is replaced before the time runs out: the mark still leaves the
    // piece that carries it.
    scene->blocks[4].mainElement = piece(5);
    scene->elapsedTime = 59.99f;
    scene->countLimit(0.02f);
    EXPECT_EQ(scene->endState, 1);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitClearing));
    EXPECT_EQ(scene->selectedCell, -1);
    EXPECT_EQ(selected->getChildByName(GameScene::kSelectedMark), nullptr);
    EXPECT_FALSE(scene->creatureTurnPending);

    // A continue gives the play back; the clock waits for its own restart.
    scene->blocks[4].mainElement = selected;
    scene->endState = 0;
    const float elapsed = scene->elapsedTime;
    advance(0.5);
    EXPECT_FLOAT_EQ(scene->elapsedTime, elapsed);
}

}  // namespace
