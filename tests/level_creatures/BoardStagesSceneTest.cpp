// The stages on the scene: snails crawling and collecting, pearls leaving, the conveyor wait, the
// eels' discharge, the creature turn applied to the pieces and the butterfly failure.
#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "level/TargetLayer.h"
#include "tests/level_creatures/CreatureLevel.h"
#include "tests/support/LevelSceneFixture.h"

namespace {

using engine::DelayTime;

// The boards keep a move for the player in a top row of their own, above a row without cells, so
// that the start's settle hands the board to the player and leaves the creatures' cells alone.
constexpr const char* kMoveRow = "FishGreen FishGreen FishRed FishGreen";
constexpr const char* kNoCells = ". . . .";

class BoardStagesScene : public LevelSceneTest {
protected:
    GameScene* open(const std::vector<std::string>& rows, const std::string& below = "",
                    const std::string& target = "FishRed:50", int limit = 20) {
        scene = openLevel(creatureLevel(rows, below, target, limit));
        if (!scene) return nullptr;
        // Play begins with the first settle once the target panel has gone.
        const auto panelShows = [this] {
            const auto& children = scene->getChildren();
            return std::any_of(children.begin(), children.end(),
                               [](engine::Node* child) { return dynamic_cast<TargetLayer*>(child) != nullptr; });
        };
        for (int frame = 0; frame < kSettleFrameBudget && panelShows(); ++frame) frames(1);
        waitUntilSettled();
        return scene;
    }
    // The board's bottom rows as text, the last `count` lines.
    std::string bottomRows(int count = 1) const {
        std::string text = boardText();
        size_t at = text.size();
        for (int n = 0; n < count && at != std::string::npos && at > 0; ++n) at = text.rfind('\n', at - 1);
        return at == std::string::npos ? text : text.substr(at + 1);
    }
    // Runs frames until the play has ended; false after the budget.
    bool waitForEnd() {
        for (int frame = 0; frame < kSettleFrameBudget; ++frame) {
            if (scene->playEnd != PlayEnd::None) return true;
            frames(1);
        }
        return scene->playEnd != PlayEnd::None;
    }
    GameElement* piece(int cell) const { return scene->blocks[cell].mainElement; }
    GameElement* overlay(int cell, ElementType kind) const {
        for (GameElement* one : scene->blocks[cell].subElements)
            if (one->getElementType() == kind) return one;
        return nullptr;
    }
    void light(int cell) const { overlay(cell, SnailWay)->setElementStatus(1, false); }

    GameScene* scene = nullptr;
};

constexpr const char* kWay =
    "SnailWayBegin FishRed+SnailWay BlackPearl+SnailWay FishGreen+SnailWay FishBlue+SnailWay FishRed+SnailWayEnd";
constexpr const char* kWideMoveRow = "FishGreen FishGreen FishRed FishGreen . .";
constexpr const char* kWideNoCells = ". . . . . .";

TEST_F(BoardStagesScene, SnailCollectsWhatItPassesAndStopsOnTheLastLitTile) {
    // The way lies above the bottom row, out of the pearl stage's reach.
    ASSERT_TRUE(open({kWideMoveRow, kWideNoCells, kWay, "FishBlue FishRed FishBlue FishRed FishBlue FishRed"}, "",
                     "BlackPearl:3"));
    ASSERT_EQ(scene->blackPearlsOnBoard, 1);
    light(7);
    light(8);
    EXPECT_TRUE(scene->snailsAdvance());
    EXPECT_TRUE(scene->snailWayResetPending);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(bottomRows(2), "_+SnailWayEnds+SnailWay _+SnailWay:1 Snail+SnailWay:1 G+SnailWay B+SnailWay "
                             "R+SnailWayEnds:1+SnailWay\nB R B R B R");
    EXPECT_EQ(scene->blackPearlsOnBoard, 0);
    EXPECT_GT(scene->currentScore, 0);
    // Nothing lit ahead any more: the snail stays.
    EXPECT_FALSE(scene->snailsAdvance());
    // The next fall darkens the tiles it crawled over.
    scene->clearOver(true);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_FALSE(scene->snailWayResetPending);
    for (int cell : {7, 8}) EXPECT_EQ(overlay(cell, SnailWay)->getElementStatus(), 0) << cell;
}

TEST_F(BoardStagesScene, SnailAtTheWaysEndIsCollectedAndReborn) {
    ASSERT_TRUE(open({kMoveRow, kNoCells, "SnailWayBegin FishRed+SnailWay FishRed+SnailWayEnd FishBlue"}));
    light(1);
    light(2);
    ASSERT_TRUE(scene->snailsAdvance());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(bottomRows(), "Snail+SnailWayEnds+SnailWay _+SnailWay:1 _+SnailWayEnds:1+SnailWay:1 B");
    EXPECT_TRUE(piece(0)->isVisible());
}

// The start's settle already runs the pearl stage: over the collector a pearl is collected, the
// other one is gone, and the count follows both.
TEST_F(BoardStagesScene, PearlsLeaveTheBottomRowInTheFirstPass) {
    ASSERT_TRUE(open({kMoveRow, kNoCells, "FishRed FishGreen FishBlue FishRed", "BlackPearl BlackPearl FishRed FishGreen"},
                     "BlackPearlCollector", "BlackPearl:3"));
    EXPECT_EQ(scene->blackPearlsOnBoard, 0);
    EXPECT_GT(scene->currentScore, 0);
    for (int cell : {0, 1}) EXPECT_NE(piece(cell)->getElementType(), BlackPearl);
    EXPECT_FALSE(scene->pearlsLeave());
}

TEST_F(BoardStagesScene, ConveyorMovesWaitForIdlePiecesThenPlayAndSettle) {
    ASSERT_TRUE(open({kMoveRow, kNoCells,
                      "FishRed+Conveyor_Right+ConveyorEnd_Left FishGreen+Conveyor_Right "
                      "FishBlue+IceBlock_5+Conveyor_Right+ConveyorEnd_Right FishYellow"}));
    ASSERT_EQ(scene->conveyorLines, (std::vector<std::vector<int>>{{0, 1, 2}}));
    GameElement* blue = piece(2);
    piece(1)->runAction(DelayTime::create(0.5f));
    ASSERT_TRUE(scene->conveyorsMove());
    // The board is in its new state at once; the moves wait for the busy piece.
    EXPECT_EQ(piece(0), blue);
    EXPECT_EQ(piece(1)->getElementType(), FishRed);
    EXPECT_EQ(piece(2)->getElementType(), FishGreen);
    EXPECT_NE(overlay(0, IceBlock), nullptr);
    EXPECT_EQ(overlay(2, IceBlock), nullptr);
    frames(10);
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitElementsAction));
    EXPECT_NE(blue->getPosition(), scene->blocks[0].position);
    frames(40);
    EXPECT_FALSE(scene->isScheduled(GameScene::kWaitElementsAction));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(blue->getPosition(), scene->blocks[0].position);
    EXPECT_EQ(overlay(0, IceBlock)->getPosition(), scene->blocks[0].position);
}

TEST_F(BoardStagesScene, ArrivedEelParalysesItsNeighboursOnce) {
    ASSERT_TRUE(open({kMoveRow, kNoCells, "FishRed FishRed FishGreen FishBlue", "FishBlue ElectricEel FishRed FishGreen"}));
    for (int cell : {0, 2, 4, 5, 6}) piece(cell)->setElementStatus(0, false);
    GameElement* eel = piece(1);
    eel->setElementStatus(1, false);
    engine::Node* light = engine::Node::create();
    light->setName(GameScene::kEelLight);
    eel->addChild(light);
    scene->chargedEelCells = {1};
    scene->eelArrivalsDischarge();
    EXPECT_EQ(bottomRows(2), "R:8 R:8 G:8 B\nB:8 ElectricEel R:8 G");
    EXPECT_EQ(eel->getChildByName(GameScene::kEelLight), nullptr);
    EXPECT_TRUE(scene->chargedEelCells.empty());
}

TEST_F(BoardStagesScene, CreatureTurnMovesThePiecesAndSwingsDoors) {
    ASSERT_TRUE(open({kMoveRow, kNoCells, "Shark FishRed Hedgehog_0+DoorOpen FishBlue"}));
    EXPECT_TRUE(scene->creatureTurn());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(bottomRows(), "_ Shark Hedgehog+Door:1#1 B");
    EXPECT_TRUE(scene->creatureTurn());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(bottomRows(), "Shark _ Hedgehog+Door#2 B");
    EXPECT_EQ(piece(0)->getPosition(), scene->blocks[0].position);
}

TEST_F(BoardStagesScene, SeaGrassGrowsAndWithdrawsWhileTheOthersAct) {
    ASSERT_TRUE(open({"FishGreen FishGreen FishRed FishGreen .", ". . . . .",
                      "SeaGrassStackRight FishRed FishGreen FishBlue FishRed", ". . . . .",
                      "ColorfulFish Venom FishBlue Octopus JellyfishColor"}));
    const auto grassCells = [this] {
        std::vector<int> cells;
        for (int cell = 11; cell <= 14; ++cell)
            if (overlay(cell, SeaGrass)) cells.push_back(cell);
        return cells;
    };
    std::vector<std::vector<int>> grass;
    for (int turn = 1; turn <= 6; ++turn) {
        scene->creatureTurn();
        ASSERT_TRUE(waitUntilSettled());
        grass.push_back(grassCells());
        for (int cell : grass.back()) EXPECT_TRUE(overlay(cell, SeaGrass)->isVisible()) << turn;
    }
    const std::vector<int> none;
    EXPECT_EQ(grass, (std::vector<std::vector<int>>{none, {11, 12}, {11, 12}, {11, 12, 13, 14}, {11, 12, 13, 14}, none}));
    for (int cell = 11; cell <= 14; ++cell) EXPECT_TRUE(piece(cell)->isVisible());
    EXPECT_EQ(piece(10)->getTag(), 6);
}

TEST_F(BoardStagesScene, TheGrowerSqueezesThenFlashesThenGrowsAndKeepsItsLook) {
    ASSERT_TRUE(open({"FishGreen FishGreen FishRed FishGreen .", ". . . . .",
                      "SeaGrassStackRight FishRed FishGreen FishBlue FishRed"}));
    GameElement* grower = piece(0);
    // A frame of that name, from a sheet or standing in for a missing one.
    const auto named = [](const engine::SpriteFrame* frame, const std::string& name) {
        return frame && (frame == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) ||
                         frame->getPlaceholderName() == name);
    };
    // The visible sprites of the effect layer that show that frame.
    const auto showing = [&](const std::string& name) {
        int count = 0;
        for (engine::Node* child : scene->overLayer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isVisible() && named(sprite->getSpriteFrame(), name)) ++count;
        }
        return count;
    };
    const auto bursting = [&] {
        int count = 0;
        for (int frame = 1; frame <= 5; ++frame) count += showing("game-wrack-c_" + std::to_string(frame) + ".png");
        return count;
    };
    scene->creatureTurn();   // the first turn only idles
    ASSERT_TRUE(waitUntilSettled());
    engine::SpriteFrame* look = grower->getSpriteFrame();
    const engine::Size size = grower->getContentSize();

    scene->creatureTurn();
    advance(0.05);   // squeezing
    EXPECT_EQ(showing("game-wrack-c.png"), 0) << "the flash waits for the squeeze";
    advance(0.35);   // flashing
    EXPECT_EQ(showing("game-wrack-c.png"), 1);
    EXPECT_EQ(bursting(), 0);
    advance(0.15);   // the lines and the grower's burst
    EXPECT_EQ(showing("game-wrack-c.png"), 0);
    EXPECT_EQ(bursting(), 1) << "the burst plays on a sprite of its own";
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(bursting(), 0);
    EXPECT_EQ(grower->getSpriteFrame(), look);
    EXPECT_EQ(grower->getContentSize(), size);
    ASSERT_NE(overlay(1, SeaGrass), nullptr);
    EXPECT_TRUE(overlay(1, SeaGrass)->isVisible());
}

TEST_F(BoardStagesScene, TopRowButterfliesFailTheLevelOnceTheMoveEnds) {
    ASSERT_TRUE(open({"Butterfly Butterfly FishGreen FishBlue", "FishRed FishRed FishGreen FishRed",
                      "FishBlue FishGreen FishBlue FishGreen"}));
    ASSERT_NE(scene->piranha, nullptr);
    scene->busy = true;
    scene->creatureTurn();
    EXPECT_TRUE(scene->butterflyFailureDue());
    frames(10);
    EXPECT_TRUE(scene->butterflyFailureDue());   // the move has not ended
    scene->busy = false;
    frames(2);
    EXPECT_FALSE(scene->butterflyFailureDue());
    EXPECT_TRUE(scene->busy);
    EXPECT_EQ(scene->playEnd, PlayEnd::None);   // the bite plays first
    frames(60);
    EXPECT_EQ(scene->playEnd, PlayEnd::Butterfly);
}

TEST_F(BoardStagesScene, ButterflyGoneByThenLosesWithoutTheBite) {
    ASSERT_TRUE(open({"Butterfly FishRed FishGreen FishBlue", "FishRed FishRed FishGreen FishRed",
                      "FishBlue FishGreen FishBlue FishGreen"}));
    scene->busy = true;
    scene->creatureTurn();
    piece(8)->removeFromParent();
    scene->blocks[8].mainElement = nullptr;
    scene->busy = false;
    frames(2);
    EXPECT_EQ(scene->playEnd, PlayEnd::Butterfly);
}

// --- whole moves ---

// The run lies away from the butterfly's column, so the butterfly neither falls nor is disturbed.
const std::vector<std::string> kButterflyMove{"Butterfly FishBlue FishYellow FishBlue",
                                              "FishYellow FishRed FishRed FishGreen",
                                              "FishBlue FishGreen FishBlue FishRed"};

TEST_F(BoardStagesScene, AMoveWithAButterflyInTheTopRowEndsInTheBite) {
    ASSERT_TRUE(open(kButterflyMove));
    GameElement* butterfly = piece(8);
    dragCell(7, 3);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(scene->playEnd, PlayEnd::Butterfly);
    EXPECT_FLOAT_EQ(butterfly->getScale(), 0.2f);
}

TEST_F(BoardStagesScene, TheLastMoveLostToAButterflyOffersNoContinue) {
    ASSERT_TRUE(open(kButterflyMove, "", "FishRed:50", 1));
    dragCell(7, 3);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(scene->endState, 1);
    EXPECT_EQ(scene->playEnd, PlayEnd::Butterfly);
}

TEST_F(BoardStagesScene, TheConveyorMovesOnceForAMove) {
    ASSERT_TRUE(open({"FishBlue FishGreen FishBlue FishGreen", "FishGreen FishRed FishRed FishBlue",
                      "FishBlue FishGreen FishBlue FishRed",
                      "Numismatics+Conveyor_Right+ConveyorEnd_Left Shell+Conveyor_Right "
                      "FishYellow+Conveyor_Right+ConveyorEnd_Right Hedgehog_0"}));
    dragCell(11, 7);
    frames(2);
    ASSERT_TRUE(waitUntilSettled());
    // One cell along, however many chains the refill brought.
    const std::vector<ElementType> kinds{piece(0)->getElementType(), piece(1)->getElementType(),
                                         piece(2)->getElementType(), piece(3)->getElementType()};
    EXPECT_EQ(kinds, (std::vector<ElementType>{FishYellow, Numismatics, Shell, Hedgehog}));
}

}  // namespace
