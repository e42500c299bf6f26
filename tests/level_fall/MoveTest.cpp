// Whole moves on a small board through the level fixture: a swap without a run slides back for
// free, a run or a special pair is paid for and clears, falls and refills until the board settles,
// the Exchange keeps a runless swap and arms no creature turn, and one seed plays one game.
#include <gtest/gtest.h>

#include "level/popups/TargetLayer.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/LevelSceneFixture.h"

namespace {

class MoveTest : public LevelSceneTest {
protected:
    static constexpr int kColumns = 4;

    // Bottom row first: R R G R / G B Y B / B Y B Y / Y G R G, no run anywhere.
    static std::string boardLevel() {
        LevelDocument doc;
        doc.columns = kColumns;
        doc.rows = 4;
        doc.properties = {{"Limit", "20"}, {"Element", "FishRed,FishGreen,FishBlue,FishYellow"},
                          {"Score", "100,200,300"}, {"Target", "FishRed:50"}};
        doc.tiles = {LevelTile("FishRed"), LevelTile("FishGreen"), LevelTile("FishBlue"), LevelTile("FishYellow")};
        const std::vector<int> gids = {1, 1, 2, 1, 2, 3, 4, 3, 3, 4, 3, 4, 4, 2, 1, 2};
        for (int cell = 0; cell < static_cast<int>(gids.size()); ++cell)
            doc.objects.push_back({gids[cell], (cell % kColumns) * 80.0, (doc.rows - cell / kColumns) * 80.0});
        return doc.text();
    }

    // Opens the level and lets the target panel and the first settle hand the board over.
    GameScene* play(const std::string& level, int index = 0, uint32_t seed = 1) {
        GameScene* scene = openLevel(level, index, seed);
        if (!scene) return nullptr;
        for (int frame = 0; frame < kSettleFrameBudget && panelShows(scene); ++frame) frames(1);
        EXPECT_FALSE(panelShows(scene));
        EXPECT_TRUE(waitUntilSettled());
        return scene;
    }

    static bool panelShows(GameScene* scene) {
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<TargetLayer*>(child)) return true;
        return false;
    }

    static size_t nodesOn(engine::Node* layer) { return layer->getChildrenCount(); }
};

TEST_F(MoveTest, ASwapWithoutARunSlidesBackAtNoCost) {
    GameScene* scene = play(boardLevel());
    ASSERT_NE(scene, nullptr);
    scene->schedule([](float) {}, 5.0f, GameScene::kAutoTips);
    engine::Node* lesson = engine::Node::create();
    scene->addChild(lesson);
    scene->courseLayer = lesson;
    const std::string before = boardText();
    dragCell(4, 5);
    advance(1.0 / 6 + 1.0 / 60);
    EXPECT_TRUE(scene->busy) << "still sliding back";
    advance(1.0 / 6 + 1.0 / 30);
    EXPECT_FALSE(scene->busy);
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(scene->movesUsed, 0);
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));
    EXPECT_EQ(scene->courseLayer, lesson);
}

TEST_F(MoveTest, ARunClearsFallsAndRefillsAndLeavesNoEffectBehind) {
    GameScene* scene = play(boardLevel());
    ASSERT_NE(scene, nullptr);
    scene->schedule([](float) {}, 5.0f, GameScene::kAutoTips);
    const size_t overNodes = nodesOn(scene->overLayer);
    const size_t pieceNodes = nodesOn(scene->pieceLayer);
    dragCell(2, 3);
    advance(1.0 / 6 + 1.0 / 30);
    EXPECT_FALSE(scene->isScheduled(GameScene::kAutoTips)) << "the accepted swap disarms the hints";
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(scene->movesUsed, 1);
    // The next move's hints replace the old ones.
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));
    EXPECT_GT(scene->currentScore, 0);
    EXPECT_EQ(boardText().find('_'), std::string::npos) << boardText();
    // Score digits and flying icons end on their own, after the board has settled.
    advance(3);
    EXPECT_EQ(nodesOn(scene->overLayer), overNodes);
    EXPECT_EQ(nodesOn(scene->pieceLayer), pieceNodes);
}

TEST_F(MoveTest, TwoBombsFireWithoutARunAndSpendAMove) {
    GameScene* scene = play(boardLevel());
    ASSERT_NE(scene, nullptr);
    scene->schedule([](float) {}, 5.0f, GameScene::kAutoTips);
    scene->blocks[4].mainElement->setElementStatus(Bomb, false);
    scene->blocks[5].mainElement->setElementStatus(Bomb, false);
    const size_t overNodes = nodesOn(scene->overLayer);
    dragCell(4, 5);
    advance(1.0 / 6 + 1.0 / 30);
    EXPECT_FALSE(scene->isScheduled(GameScene::kAutoTips)) << "the accepted swap disarms the hints";
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(scene->movesUsed, 1);
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips)) << "the next move's hints";
    EXPECT_EQ(boardText().find(":4"), std::string::npos) << "both bombs went: " << boardText();
    advance(3);
    EXPECT_EQ(nodesOn(scene->overLayer), overNodes);
}

TEST_F(MoveTest, WithTheExchangeArmedARunlessSwapStaysAndArmsNoTurn) {
    GameScene* scene = play(boardLevel());
    ASSERT_NE(scene, nullptr);
    scene->armedProps[3] = true;
    GameElement* moved = scene->blocks[4].mainElement;
    dragCell(4, 5);
    frames(1);
    advance(1.0 / 6 + 1.0 / 30);
    EXPECT_EQ(scene->blocks[5].mainElement, moved) << "the swap stays";
    EXPECT_FALSE(scene->exchangeArmed());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(scene->movesUsed, 0);
    EXPECT_FALSE(scene->creatureTurnPending);
}

TEST_F(MoveTest, ASwappedButterflySitsOutTheTurnEvenWhenItSlidesBack) {
    GameScene* scene = play(boardLevel());
    ASSERT_NE(scene, nullptr);
    scene->blocks[4].mainElement->setElement(Butterfly, 0);
    GameElement* butterfly = scene->blocks[4].mainElement;
    dragCell(4, 5);
    advance(0.5);
    ASSERT_EQ(scene->skipTurnPieces.size(), 1u);
    EXPECT_EQ(scene->skipTurnPieces.front().get(), butterfly);
}

TEST_F(MoveTest, OneSeedAndOneSwapPlayLevelSixTheSameWay) {
    std::string boards[2];
    for (std::string& board : boards) {
        GameScene* scene = play(levelFile("level_6.tmx"), 5, 7);
        ASSERT_NE(scene, nullptr);
        // The first swap the board offers that makes a run: every neighbour pair, left to right.
        const BoardState state = scene->boardState();
        for (int cell = 0; cell + 1 < static_cast<int>(state.cells.size()) && !scene->busy; ++cell) {
            if (cell % state.columns + 1 >= state.columns) continue;
            if (!scene->isBlockIndexEnable(cell) || !scene->isBlockIndexEnable(cell + 1)) continue;
            dragCell(cell, cell + 1);
            advance(0.5);
            if (scene->movesUsed == 1) break;
            ASSERT_TRUE(waitUntilSettled());
        }
        ASSERT_EQ(scene->movesUsed, 1);
        ASSERT_TRUE(waitUntilSettled());
        board = boardText();
    }
    EXPECT_EQ(boards[0], boards[1]);
}

}  // namespace
