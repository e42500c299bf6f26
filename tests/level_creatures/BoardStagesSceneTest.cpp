// The stages on the scene: snails crawling and collecting, pearls leaving, the conveyor wait, the
// eels' discharge, the creature turn applied to the pieces and the butterfly failure.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "tests/level_creatures/CreatureLevel.h"
#include "tests/support/LevelSceneFixture.h"

namespace {

using engine::DelayTime;

class BoardStagesScene : public LevelSceneTest {
protected:
    GameScene* open(const std::vector<std::string>& rows, const std::string& below = "",
                    const std::string& target = "FishRed:50") {
        scene = openLevel(creatureLevel(rows, below, target));
        return scene;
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

TEST_F(BoardStagesScene, SnailCollectsWhatItPassesAndStopsOnTheLastLitTile) {
    ASSERT_TRUE(open({kWay}, "", "BlackPearl:3"));
    ASSERT_EQ(scene->blackPearlsOnBoard, 1);
    light(1);
    light(2);
    EXPECT_TRUE(scene->snailsAdvance());
    EXPECT_TRUE(scene->snailWayResetPending);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_+SnailWayEnds+SnailWay _+SnailWay:1 Snail+SnailWay:1 G+SnailWay B+SnailWay "
                           "R+SnailWayEnds:1+SnailWay");
    EXPECT_EQ(scene->blackPearlsOnBoard, 0);
    EXPECT_GT(scene->currentScore, 0);
    // Nothing lit ahead any more: the snail stays.
    EXPECT_FALSE(scene->snailsAdvance());
}

TEST_F(BoardStagesScene, SnailAtTheWaysEndIsCollectedAndReborn) {
    ASSERT_TRUE(open({"SnailWayBegin FishRed+SnailWay FishRed+SnailWayEnd"}));
    light(1);
    light(2);
    ASSERT_TRUE(scene->snailsAdvance());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "Snail+SnailWayEnds+SnailWay _+SnailWay:1 _+SnailWayEnds:1+SnailWay:1");
    EXPECT_TRUE(piece(0)->isVisible());
}

TEST_F(BoardStagesScene, PearlsLeaveTheBottomRowAndTheCountStaysAtZero) {
    ASSERT_TRUE(open({"FishRed FishGreen FishBlue", "BlackPearl BlackPearl FishRed"}, "BlackPearlCollector"));
    ASSERT_EQ(scene->blackPearlsOnBoard, 0);   // no pearl target
    EXPECT_TRUE(scene->pearlsLeave());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "R G B\n_ _ R");
    EXPECT_EQ(scene->blackPearlsOnBoard, 0);
    EXPECT_FALSE(scene->pearlsLeave());
}

TEST_F(BoardStagesScene, ConveyorMovesWaitForIdlePiecesThenPlayAndSettle) {
    ASSERT_TRUE(open({"FishRed+Conveyor_Right+ConveyorEnd_Left FishGreen+Conveyor_Right "
                      "FishBlue+IceBlock_5+Conveyor_Right+ConveyorEnd_Right"}));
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
    frames(10);
    EXPECT_EQ(blue->getPosition(), scene->blocks[0].position);
    EXPECT_EQ(overlay(0, IceBlock)->getPosition(), scene->blocks[0].position);
}

TEST_F(BoardStagesScene, ArrivedEelParalysesItsNeighboursOnce) {
    ASSERT_TRUE(open({"FishRed FishRed FishGreen", "FishBlue ElectricEel FishRed"}));
    for (int cell : {0, 2, 3, 4, 5}) piece(cell)->setElementStatus(0, false);
    GameElement* eel = piece(1);
    eel->setElementStatus(1, false);
    engine::Node* light = engine::Node::create();
    light->setName(GameScene::kEelLight);
    eel->addChild(light);
    scene->chargedEelCells = {1};
    scene->eelArrivalsDischarge();
    EXPECT_EQ(boardText(), "R:8 R:8 G:8\nB:8 ElectricEel R:8");
    EXPECT_EQ(eel->getChildByName(GameScene::kEelLight), nullptr);
    EXPECT_TRUE(scene->chargedEelCells.empty());
}

TEST_F(BoardStagesScene, CreatureTurnMovesThePiecesAndSwingsDoors) {
    ASSERT_TRUE(open({"Shark FishRed Hedgehog_0+DoorOpen"}));
    EXPECT_TRUE(scene->creatureTurn());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_ Shark Hedgehog+Door:1#1");
    EXPECT_TRUE(scene->creatureTurn());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "Shark _ Hedgehog+Door#2");
    EXPECT_EQ(piece(0)->getPosition(), scene->blocks[0].position);
}

TEST_F(BoardStagesScene, TopRowButterfliesFailTheLevelOnceTheMoveEnds) {
    ASSERT_TRUE(open({"Butterfly Butterfly", "FishGreen FishBlue"}));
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
    EXPECT_FALSE(scene->lostByButterfly);   // the bite plays first
    frames(60);
    EXPECT_TRUE(scene->lostByButterfly);
}

TEST_F(BoardStagesScene, ButterflyGoneByThenLosesWithoutTheBite) {
    ASSERT_TRUE(open({"Butterfly FishRed", "FishGreen FishBlue"}));
    scene->busy = true;
    scene->creatureTurn();
    piece(2)->removeFromParent();
    scene->blocks[2].mainElement = nullptr;
    scene->busy = false;
    frames(2);
    EXPECT_TRUE(scene->lostByButterfly);
}

}  // namespace
