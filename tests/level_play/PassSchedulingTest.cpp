// The clear pass and the fall as scheduled timers, and the two lifetimes of the play state.
#include "tests/level_play/BoardPlayFixture.h"

namespace {

using PassSchedulingTest = BoardPlayTest;

// Calls the scene's clear and fall steps directly and reads back the scheduled timers, the turn
// flags and the play state they leave. doClear puts a pass on the kWaitReadyForClear timer; when
// it has run, kWaitClearing takes over for the fall, and by the time the board has settled the
// pending creature and conveyor turns are used up. resetForClear separates two lifetimes: the
// containers of one pass go with either argument, the state of the move only with false. The
// scene's lists also hold their pieces, which the lifetime test shows with a token.
TEST_F(PassSchedulingTest, OnlyAPassThatIsNoChainArmsTheBoardsTurn) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    // The board starts without a move: its reshuffle and fall come first.
    ASSERT_TRUE(waitUntilSettled());
    // The chained pass has to be checked first: clearOver(false) raises both flags, and they stay
    // up until the fall has settled.
    scene->clearOver(true);
    EXPECT_FALSE(scene->creatureTurnPending);
    EXPECT_FALSE(scene->conveyorTurnPending);
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitClearing));
    scene->clearOver(false);
    EXPECT_TRUE(scene->creatureTurnPending);
    EXPECT_TRUE(scene->conveyorTurnPending);
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitClearing));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_FALSE(scene->creatureTurnPending) << "the fall's after-fall pass took the board's turn";
    EXPECT_FALSE(scene->conveyorTurnPending);
}

TEST_F(PassSchedulingTest, ScheduledAgainAPassReplacesTheOneWaiting) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    scene->doClear(false);
    // No frame runs between the two calls, so both ask for the same timer. A single frame then
    // leaves nothing waiting.
    scene->doClear(true);
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitReadyForClear));
    frames(1);
    EXPECT_FALSE(scene->isScheduled(GameScene::kWaitReadyForClear));
    // The one pass that ran hands over to the fall.
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitClearing));
}

TEST_F(PassSchedulingTest, TheResetKeepsOrStartsTheMoveState) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    // Each field gets a value that differs from its reset one, so that a field the reset leaves
    // alone shows up. The lambda runs again before the second reset because the first has already
    // emptied the pass containers.
    const auto fill = [scene, this] {
        scene->willClearCells = {3, 1, 2};
        scene->cellScores = {{1, 60}};
        scene->noTargetCells = {{2, true}};
        scene->pendingSpecials = {{1, piece(2)}};
        scene->sweptColours = {FishBlue};
        scene->comboCount = 2;
        scene->venomHitThisMove = true;
        scene->raisedFish = {piece(0)};
        scene->skipTurnPieces = {piece(1)};
        scene->chargedEelCells = {7};
    };
    const auto passEmpty = [scene] {
        return scene->willClearCells.empty() && scene->cellScores.empty() && scene->noTargetCells.empty() &&
               scene->pendingSpecials.empty() && scene->sweptColours.empty();
    };
    fill();
    scene->resetForClear(true);
    EXPECT_TRUE(passEmpty());
    EXPECT_EQ(scene->comboCount, 2);
    EXPECT_TRUE(scene->venomHitThisMove);
    EXPECT_EQ(scene->raisedFish.size(), 1u);
    EXPECT_EQ(scene->skipTurnPieces.size(), 1u);

    fill();
    scene->resetForClear(false);
    EXPECT_TRUE(passEmpty());
    EXPECT_EQ(scene->comboCount, 0);
    EXPECT_FALSE(scene->venomHitThisMove);
    EXPECT_TRUE(scene->raisedFish.empty());
    EXPECT_TRUE(scene->skipTurnPieces.empty());
    // The eels' charge is spent by the turn after the fall, not by a new move.
    EXPECT_EQ(scene->chargedEelCells, std::vector<int>{7});
}

TEST_F(PassSchedulingTest, AListedPieceOutlivesItsRemovalFromTheBoard) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    GameElement* fish = piece(0);
    // The token tells whether the piece still exists without keeping it alive, which a counted
    // reference would do.
    const engine::AliveToken token = fish->aliveToken();
    scene->raisedFish = {fish};
    fish->removeFromParent();
    // With the parent and the cell both letting go, the entry in raisedFish is what keeps the
    // piece, until the reset for a new move drops it.
    scene->blocks[0].mainElement = nullptr;
    frames(1);
    EXPECT_TRUE(token.alive());
    scene->resetForClear(false);
    EXPECT_FALSE(token.alive());
}

TEST_F(PassSchedulingTest, TheClearSetIsWalkedInAscendingCellOrder) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    // Filled out of order on purpose: a container that kept insertion order would give 9, 2, 5, 0.
    scene->willClearCells = {9, 2, 5, 0};
    EXPECT_EQ(std::vector<int>(scene->willClearCells.begin(), scene->willClearCells.end()),
              (std::vector<int>{0, 2, 5, 9}));
}

}  // namespace
