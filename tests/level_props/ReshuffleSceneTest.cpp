// The reshuffle's ends on the scene: a starved board comes to rest with a move or loses, and a
// board no reshuffle can mend opens the lose popup, or a training game's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/ui/ControlButton.h"
#include "level/FailedLayer.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "level/MoveSearch.h"
#include "model/Props.h"
#include "screens/TrainingOverLayer.h"
#include "tests/level_props/PropsLevel.h"
#include "tests/support/LevelSceneFixture.h"

using namespace engine;

namespace {

constexpr int kAllProps = 62;

// Seven by seven, as a long play leaves it: venom and sharks, which never fall, hold the top
// rows, so nothing refills the cells below them but the two top-right ones. Blue fish mark the
// cells the play has emptied. Rows top first.
const std::vector<std::string> kStarved{
    "Venom    Venom     Venom    Venom      Venom     FishWhite FishYellow",
    "Venom    Venom     Venom    Venom      Venom     Shark     Shark",
    "Venom    Venom     Venom    Shark      FishBlue  FishBlue  FishBlue",
    "FishBlue Venom     Venom    FishBlue   FishBlue  FishBlue  FishBlue",
    "FishBlue FishBlue  Venom    FishBlue   FishBlue  FishBlue  FishBlue",
    "FishBlue FishBlue  FishBlue Shark      FishBlue  FishRed   FishRed",
    "FishBlue FishGreen Shark    FishPurple FishGreen Shark     FishRed",
};

// No three usable cells in a line: the sharks cut every one.
const std::vector<std::string> kNoLine{"FishRed Shark FishRed", "Shark FishRed Shark", "FishRed Shark FishRed"};

class ReshuffleScene : public LevelSceneTest {
protected:
    GameScene* open(const std::vector<std::string>& rows, uint32_t seed = 1) {
        scene = openPlay(propsLevel(rows), kAllProps, seed);
        return scene;
    }
    // A training game on that board.
    GameScene* openTraining(const std::vector<std::string>& rows) {
        prepareLevel(propsLevel(rows), 1);
        GameScene* training = GameScene::create(MoveMode);
        if (!training) return nullptr;
        training->lessonsOff = true;
        Director::getInstance()->replaceScene(training);
        frames(1);
        waitForPanel();
        scene = game();
        return scene;
    }
    void empty(int cell) {
        GameScene::Block& block = scene->blocks[cell];
        if (!block.mainElement) return;
        block.mainElement->removeFromParent();
        block.mainElement = nullptr;
    }
    template <class T>
    T* popup() const {
        for (Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    bool offersMove() const {
        return !scene->busy && MoveSearch::find(scene->boardState(), scene->swapBarriers, false).found();
    }
    // Frames until the board offers a move or the lose popup shows; false after the budget.
    bool playsOn(int frameBudget) {
        for (int frame = 0; frame < frameBudget; ++frame) {
            if (offersMove() || popup<FailedLayer>()) return true;
            frames(1);
        }
        return false;
    }

    GameScene* scene = nullptr;
};

}  // namespace

TEST_F(ReshuffleScene, AStarvedBoardComesToRestWithAMoveOrLoses) {
    // Twenty seconds: two reshuffles with their falls take well under two.
    constexpr int kFrameBudget = 20 * 60;
    for (const uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u}) {
        SCOPED_TRACE(seed);
        scene = openLevel(propsLevel(kStarved), kAllProps, seed);
        ASSERT_TRUE(scene);
        withoutStart();
        waitForPanel();
        for (const GameScene::Block& block : scene->blocks)
            if (block.mainElement && block.mainElement->getElementType() == FishBlue) empty(block.index);
        scene->busy = true;
        scene->autoTipsCheck();
        EXPECT_TRUE(playsOn(kFrameBudget)) << boardText();
        if (popup<FailedLayer>()) EXPECT_EQ(scene->playEnd, PlayEnd::NoMove);
    }
}

TEST_F(ReshuffleScene, ABoardNoReshuffleMendsOpensTheLosePopup) {
    ASSERT_TRUE(open(kNoLine));
    EXPECT_NE(popup<FailedLayer>(), nullptr);
    EXPECT_EQ(scene->playEnd, PlayEnd::NoMove);
    EXPECT_TRUE(scene->busy);
}

TEST_F(ReshuffleScene, InATrainingGameItOpensTheTrainingResult) {
    ASSERT_TRUE(openTraining(kNoLine));
    for (int frame = 0; frame < kSettleFrameBudget && !popup<TrainingOverLayer>(); ++frame) frames(1);
    EXPECT_NE(popup<TrainingOverLayer>(), nullptr);
    EXPECT_EQ(popup<FailedLayer>(), nullptr);
    EXPECT_EQ(scene->playEnd, PlayEnd::NoMove);
}

TEST_F(ReshuffleScene, TheResetPropOnABoardWithoutALineOpensTheLosePopup) {
    ASSERT_TRUE(Props::changeNumOfProps(Reset, 1 - Props::numOfProps(Reset), false));
    ASSERT_TRUE(open({"FishRed FishGreen FishBlue", "FishGreen FishRed FishBlue", "FishRed FishBlue FishGreen"}));
    ASSERT_FALSE(scene->busy);
    // Frozen fish stay put and cut every line of three.
    for (const int cell : {1, 3, 4, 5, 7}) scene->blocks[cell].mainElement->setElementStatus(Frozen, false);
    scene->propsBtnTouchUpInside(scene->propButtons.at(Reset), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(Props::numOfProps(Reset), 0);
    EXPECT_NE(popup<FailedLayer>(), nullptr);
    EXPECT_EQ(scene->playEnd, PlayEnd::NoMove);
}

TEST_F(ReshuffleScene, TheThirdReshuffleWithoutAMoveBetweenDoesNotDeal) {
    ASSERT_TRUE(open({"FishRed FishGreen FishBlue FishRed", "FishGreen FishRed FishBlue FishGreen",
                      "FishRed FishBlue FishGreen FishBlue"}));
    // A move found between two reshuffles starts the count again.
    scene->blockRefresh(true);
    ASSERT_TRUE(waitUntilSettled());
    scene->blockRefresh(true);
    scene->blockRefresh(true);
    EXPECT_EQ(popup<FailedLayer>(), nullptr);
    const std::string dealt = boardText();
    scene->blockRefresh(true);
    EXPECT_NE(popup<FailedLayer>(), nullptr);
    EXPECT_EQ(scene->playEnd, PlayEnd::NoMove);
    EXPECT_EQ(boardText(), dealt);
}
