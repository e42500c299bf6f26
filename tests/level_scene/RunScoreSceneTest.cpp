// Runs, special clears and booking on a running level scene, where the timing is the point: the
// hidden new special, the hedgehog slide, one line sound per half second, the boss-hit bursts, the
// completed target popping in and the stars earned once.
#include <algorithm>

#include "common/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

using testing_support::RecordingAudio;

// A level of the given pieces, rows written top row first, one tile name per cell.
std::string levelOf(const std::vector<std::vector<std::string>>& rows, const std::string& target,
                    const std::string& boss = "") {
    LevelDocument doc;
    // The first row sets the column count, so there must be at least one row and none may be
    // shorter than the first.
    doc.rows = static_cast<int>(rows.size());
    doc.columns = static_cast<int>(rows.front().size());
    doc.properties = {{"Limit", "30"}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", "100,200,300"},
                      {"Target", target}};
    // An empty boss text adds no property, which leaves a collect level.
    if (!boss.empty()) doc.properties.push_back({"Boss", boss});
    for (int top = 0; top < doc.rows; ++top) {
        for (int col = 0; col < doc.columns; ++col) {
            const std::string& name = rows[top][col];
            auto found = std::find_if(doc.tiles.begin(), doc.tiles.end(),
                                      [&name](const LevelTile& tile) { return tile.type == name; });
            // A name gets its tile the first time it appears. Adding it can move the vector's
            // storage, so the iterator is taken anew.
            if (found == doc.tiles.end()) {
                doc.tiles.push_back(LevelTile(name));
                found = doc.tiles.end() - 1;
            }
            // Tile numbers start at 1. In kRowOfFour green comes first and gets 1, blue 2 and red
            // 3.
            const int gid = static_cast<int>(found - doc.tiles.begin()) + 1;
            doc.objects.push_back({gid, col * 80.0, (top + 1) * 80.0});
        }
    }
    return doc.text();
}

// The bottom row is cells 0 to 4, with red in 0 to 3 as the only run. The rows above alternate, so
// no other three in a line disturb the counts.
const std::vector<std::vector<std::string>> kRowOfFour = {
    {"FishGreen", "FishBlue", "FishGreen", "FishBlue", "FishGreen"},
    {"FishBlue", "FishGreen", "FishBlue", "FishGreen", "FishBlue"},
    {"FishRed", "FishRed", "FishRed", "FishRed", "FishGreen"},
};

class RunScoreSceneTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // Each test starts a minute after the last, so a sound played one by one in an earlier
        // test never silences one here.
        static int64_t start = 0;
        // The clock counts microseconds, so this is 60 seconds. The value is static because the
        // fixture is built anew for each test.
        start += 60'000'000;
        processMicros = start;
        // The clock stands still unless a test moves processMicros, so sounds within one test fall
        // at the same moment by default.
        AudioEngine::setProcessClock([this] { return processMicros; });
    }
    void TearDown() override {
        // The clock function reads a member of this fixture, so it is taken out before the fixture
        // is destroyed.
        AudioEngine::setProcessClock(nullptr);
        LevelSceneTest::TearDown();
    }

    long played(const std::string& name) const {
        const std::vector<std::string> effects = audio.effectsPlayed();
        // Callers pass the bare name; the recorded effects carry the file extension.
        return std::count(effects.begin(), effects.end(), name + ".mp3");
    }

    RecordingAudio audio;
    int64_t processMicros = 0;
};

using RunSceneTest = RunScoreSceneTest;
using SpecialSceneTest = RunScoreSceneTest;
using ScoreSceneTest = RunScoreSceneTest;

TEST_F(RunSceneTest, ARowOfFourLeavesAHiddenLineFishAtTheSwappedCell) {
    GameScene* scene = openLevel(levelOf(kRowOfFour, "FishRed:5"));
    ASSERT_NE(scene, nullptr);
    // Cell 8 lies directly above cell 3, so this is checked as a vertical swap, and the new fish
    // becomes a vertical line.
    ASSERT_TRUE(scene->clearCheck(3, 8));
    EXPECT_TRUE(scene->busy);
    EXPECT_EQ(scene->comboCount, 1);
    EXPECT_EQ(played("combo_0"), 1);
    EXPECT_EQ(scene->willClearCells, (std::set<int>{0, 1, 2, 3}));
    // Each of the four fish is booked at 30 under its own cell, 120 for the whole run.
    EXPECT_EQ(scene->cellScores, (std::map<int, int>{{0, 30}, {1, 30}, {2, 30}, {3, 30}}));
    ASSERT_EQ(scene->pendingSpecials.count(3), 1u);
    GameElement* special = scene->pendingSpecials[3];
    // The special is already a child of the piece layer while it waits, but stays invisible until
    // the cleared fish are out of the way.
    EXPECT_FALSE(special->isVisible());
    EXPECT_EQ(special->getParent(), scene->pieceLayer);
    EXPECT_EQ(special->getElementType(), FishRed);
    EXPECT_EQ(special->getElementStatus(), LineV);

    // A second run of the pass making a special there replaces the waiting one.
    std::vector<std::vector<int>> again{{0, 1, 2, 3}};
    scene->clearingBlocks(again, 0, 3, 8);
    EXPECT_EQ(special->getParent(), nullptr);
}

TEST_F(RunSceneTest, NoRunChangesNothing) {
    GameScene* scene = openLevel(levelOf({{"FishRed", "FishGreen", "FishRed"}, {"FishGreen", "FishRed", "FishGreen"},
                                          {"FishRed", "FishGreen", "FishBlue"}},
                                         "FishRed:5"));
    ASSERT_NE(scene, nullptr);
    // The pair -1, -1 stands for a check without a swap. The red fish touch only diagonally, so
    // there is no run.
    EXPECT_FALSE(scene->clearCheck(-1, -1));
    EXPECT_EQ(scene->comboCount, 0);
    EXPECT_EQ(played("combo_0"), 0);
    EXPECT_TRUE(scene->willClearCells.empty());
}

TEST_F(RunSceneTest, HedgehogsSlideIntoTheSwappedCellAndItGrows) {
    GameScene* scene = openLevel(levelOf({{"FishGreen", "FishBlue", "FishGreen"}, {"FishBlue", "FishGreen", "FishBlue"},
                                          {"Hedgehog_0", "Hedgehog_0", "Hedgehog_0"}},
                                         "FishRed:5"));
    ASSERT_NE(scene, nullptr);
    // The sliding hedgehogs are held here, since the fall refills their cells once they are gone.
    const engine::RefPtr<GameElement> sliding[] = {engine::RefPtr<GameElement>(scene->blocks[1].mainElement),
                                                   engine::RefPtr<GameElement>(scene->blocks[2].mainElement)};
    // The run is cells 0 to 2, and cell 0 is where the swap ended, so the hedgehogs of cells 1 and
    // 2 move there.
    ASSERT_TRUE(scene->clearCheck(0, 3));
    EXPECT_TRUE(scene->willClearCells.empty()) << "nothing marked or scored";
    EXPECT_NE(sliding[0]->getParent(), nullptr) << "still sliding";
    frames(6);   // 1/12 s
    for (const auto& hedgehog : sliding) EXPECT_EQ(hedgehog->getParent(), nullptr) << "merged into the swapped cell";
    ASSERT_NE(scene->blocks[0].mainElement, nullptr);
    // The pieces began as Hedgehog_0, so three of them leave one hedgehog a stage higher.
    EXPECT_EQ(scene->blocks[0].mainElement->getElementStatus(), 1);
    EXPECT_EQ(scene->currentScore, 0);
}

TEST_F(SpecialSceneTest, TwoLineFishInARowFireWithOneSoundAndHoldTheOverLayer) {
    GameScene* scene = openLevel(levelOf(kRowOfFour, "FishRed:5"));
    ASSERT_NE(scene, nullptr);
    scene->blocks[1].mainElement->setElementStatus(LineH, false);
    scene->blocks[3].mainElement->setElementStatus(LineV, false);
    scene->checkWillClear(1);
    // The horizontal line at 1 marks cells 0 to 4 and so reaches the vertical line at 3, which
    // adds its column: 3, 8 and 13. Only cell 1 was asked for.
    EXPECT_EQ(scene->willClearCells, (std::set<int>{0, 1, 2, 3, 4, 8, 13}));
    EXPECT_EQ(played("clear_hv"), 1) << "one sound within half a second";
    EXPECT_GT(scene->overLayer->getNumberOfRunningActions(), 0) << "the pass waits for the effects";
    frames(120);
    EXPECT_EQ(scene->overLayer->getNumberOfRunningActions(), 0);
}

TEST_F(ScoreSceneTest, ARunOfThreeScoresFifteenAndACountedFishFliesWithoutRemoval) {
    GameScene* scene = openLevel(levelOf(kRowOfFour, "FishRed:1"));
    ASSERT_NE(scene, nullptr);
    withoutStart();   // the row of four stays for the test to count by hand
    const TargetAndRealized& target = scene->targets[FishRed];
    ASSERT_NE(target.countLabel, nullptr);
    ASSERT_NE(target.completedIcon, nullptr);
    // Waits for the panel for at most 600 frames, so a count that never appears fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 600 && !target.countLabel->isVisible(); ++frame) frames(1);
    ASSERT_TRUE(target.countLabel->isVisible()) << "the top bar shows the count once the panel is done";
    // realizeTarget is called here without a run before it, so the combo a run would have counted
    // is set by hand.
    scene->comboCount = 1;
    GameElement* red = scene->blocks[0].mainElement;
    // The piece is taken off the board during the call. Without this reference it could be freed
    // before its parent is read.
    red->retain();
    scene->realizeTarget(red, 15, false);
    EXPECT_EQ(scene->currentScore, 15);
    EXPECT_EQ(scene->targets[FishRed].realizedCount, 1);
    EXPECT_EQ(red->getParent(), nullptr) << "a counted piece leaves at once";
    red->release();

    GameElement* blue = scene->blocks[5].mainElement;
    // Blue is no target of this level, so the piece adds only its 15 points and nothing flies to
    // the top bar.
    scene->realizeTarget(blue, 15, false);
    EXPECT_EQ(blue->getParent(), scene->pieceLayer) << "shrinking away first";
    EXPECT_EQ(scene->currentScore, 30);

    // The count changes over to the icon only when the flying piece has arrived, so the effects
    // get time to finish.
    frames(240);
    EXPECT_FALSE(target.countLabel->isVisible()) << "the last piece hides the count";
    EXPECT_TRUE(target.completedIcon->isVisible());
    EXPECT_FLOAT_EQ(target.completedIcon->getScale(), target.iconNode->getScale());
}

TEST_F(ScoreSceneTest, AfterTheWinNothingCountsWhileScoreGrows) {
    GameScene* scene = openLevel(levelOf(kRowOfFour, "FishRed:5"));
    ASSERT_NE(scene, nullptr);
    // Set directly to put the scene in the won state without playing the level out.
    scene->endState = 2;
    scene->realizeTarget(scene->blocks[0].mainElement, 20, false);
    EXPECT_EQ(scene->targets[FishRed].realizedCount, 0);
    EXPECT_EQ(scene->currentScore, 20);
}

TEST_F(ScoreSceneTest, TheFirstStarIsEarnedOnceAndTheScoreLabelMovesOnce) {
    GameScene* scene = openLevel(levelOf(kRowOfFour, "FishRed:5"));
    ASSERT_NE(scene, nullptr);
    engine::Sprite* first = scene->starIcons[0];
    ASSERT_NE(first, nullptr);
    // The level's first star score is 100, so this reaches it exactly.
    scene->addScore(100);
    // The emptied slot marks the star as earned, which keeps the later additions from giving it
    // again.
    EXPECT_EQ(scene->starIcons[0], nullptr);
    EXPECT_EQ(played("getstar"), 1);
    // Moves the clock on by one second, so a second star sound would not be held back as a repeat
    // and would be counted.
    processMicros += 1'000'000;
    scene->addScore(50);
    EXPECT_EQ(played("getstar"), 1) << "each star once";
    EXPECT_EQ(scene->currentScore, 150);

    // The score is now eight digits wide. The label is then anchored at its right edge, so further
    // digits grow to the left.
    scene->addScore(10'000'000);
    ASSERT_NE(scene->scoreLabel, nullptr);
    EXPECT_EQ(scene->scoreLabel->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
    // Read after the anchor has changed, so the comparison covers only the small addition that
    // follows.
    const float x = scene->scoreLabel->getPositionX();
    scene->addScore(5);
    EXPECT_FLOAT_EQ(scene->scoreLabel->getPositionX(), x);
}

TEST_F(ScoreSceneTest, ABossHitBurstsThreeTimesAndIgnoresASecondRequest) {
    GameScene* scene = openLevel(levelOf(kRowOfFour, "FishRed", "Boss_2,1,500"), 14);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->targetType, TargetBoss);
    scene->realizeTarget(scene->blocks[0].mainElement, 15, false);
    scene->realizeTarget(scene->blocks[1].mainElement, 15, false);
    // Both fish do damage, together 200 of the 500 hit points, so the boss is still standing while
    // the bursts play.
    EXPECT_EQ(scene->bossInfo.damage, 200);
    frames(30);
    // A burst may use either of the two sounds, so only their sum is fixed.
    EXPECT_EQ(played("bosshitfly") + played("bosshit"), 3) << "one burst of three; the second request is ignored";
}

}  // namespace
