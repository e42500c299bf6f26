// Scripted touches on the board: selecting, deselecting, taps and drags that swap, and the
// touches the board does not take.
#include "engine/base/Touch.h"
#include "engine/scene/Node.h"
#include "tests/level_play/BoardPlayFixture.h"

namespace {

using engine::Vec2;
using BoardTouchTest = BoardPlayTest;

TEST_F(BoardTouchTest, ATapSelectsThePieceWithABlinkingMarkAndAWiggleEveryTwoSeconds) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    tapCell(5);
    EXPECT_EQ(scene->selectedCell, 5);
    engine::Node* selected = mark(5);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->getLocalZOrder(), -9);
    EXPECT_EQ(selected->getPosition(), Vec2(piece(5)->getContentSize().width / 2, piece(5)->getContentSize().height / 2));
    EXPECT_TRUE(selected->isScheduled(GameScene::kAutoAnimation));
    EXPECT_FALSE(scene->busy);

    advance(0.5);   // the release's replay has ended; the mark has faded out
    EXPECT_FALSE(wiggling(5));
    EXPECT_LT(selected->getOpacity(), 10);
    advance(1.52);
    EXPECT_TRUE(wiggling(5));
    EXPECT_GT(selected->getOpacity(), 200);

    tapCell(5);   // the same piece again drops the selection and ends the replays
    EXPECT_EQ(scene->selectedCell, -1);
    EXPECT_EQ(mark(5), nullptr);
    advance(2.5);
    EXPECT_FALSE(wiggling(5));
}

TEST_F(BoardTouchTest, ATapOnASideNeighbourSwapsAndOneAcrossARowsEndReselects) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    // 7 is the last cell of its row, 8 the first of the next.
    tapCell(7);
    tapCell(8);
    EXPECT_EQ(scene->selectedCell, 8);
    EXPECT_EQ(mark(7), nullptr);
    EXPECT_NE(mark(8), nullptr);
    tapCell(6);   // not a neighbour of 8: reselect
    EXPECT_EQ(scene->selectedCell, 6);
    EXPECT_EQ(mark(8), nullptr);
    tapCell(4);
    tapCell(3);   // 3 ends the row below 4
    EXPECT_EQ(scene->selectedCell, 3);
    EXPECT_FALSE(scene->busy);

    tapCell(7);   // above 3
    EXPECT_TRUE(scene->busy);
    EXPECT_EQ(scene->selectedCell, -1);
    EXPECT_EQ(mark(3), nullptr);
    EXPECT_EQ(effectCount("swap"), 1);
}

TEST_F(BoardTouchTest, ADragSwapsOncePastHalfACellOnItsLargerAxis) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    const Vec2 start = cellCentre(4);
    GameElement* dragged = piece(4);
    touchDown(start);
    EXPECT_EQ(scene->selectedCell, 4);
    touchMove(start + Vec2(42, 0));
    touchMove(start + Vec2(42, -42));
    EXPECT_FALSE(scene->busy);
    touchMove(start + Vec2(42.1f, 0));
    EXPECT_TRUE(scene->busy);
    touchMove(start + Vec2(130, 0));   // the same drag never swaps twice
    touchMove(start + Vec2(0, 130));
    touchUp(start + Vec2(0, 130));
    EXPECT_EQ(effectCount("swap"), 1);
    frames(10);
    EXPECT_NEAR(dragged->getPosition().x, home(5).x, 0.5f);
    ASSERT_TRUE(waitUntilSettled());

    // A diagonal tie swaps vertically: 5 with 9 above it.
    dragged = piece(5);
    touchDown(cellCentre(5));
    touchMove(cellCentre(5) + Vec2(50, 50));
    touchUp(cellCentre(5) + Vec2(50, 50));
    frames(10);
    EXPECT_NEAR(dragged->getPosition().y, home(9).y, 0.5f);
    EXPECT_NEAR(dragged->getPosition().x, home(9).x, 0.5f);
    EXPECT_EQ(effectCount("swap"), 2);
}

TEST_F(BoardTouchTest, ADragOffTheBoardOrOntoAPieceThatCannotBePickedDoesNothing) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    struct Case {
        int cell;
        Vec2 by;
    };
    // 8 is the top-left cell; the coral seed in 2 is right of 1.
    for (const Case& c : {Case{8, {-60, 0}}, Case{8, {0, 60}}, Case{11, {60, 0}}, Case{1, {60, 0}}}) {
        SCOPED_TRACE(c.cell);
        touchDown(cellCentre(c.cell));
        touchMove(cellCentre(c.cell) + c.by);
        EXPECT_FALSE(scene->busy);
        EXPECT_EQ(scene->selectedCell, c.cell);
        touchUp(cellCentre(c.cell) + c.by);
        tapCell(c.cell);   // deselect for the next case
    }
    EXPECT_EQ(effectCount("swap") + effectCount("unswap"), 0);
}

TEST_F(BoardTouchTest, NoTouchIsTakenWhileTheBoardIsBusyOrTheLimitIsSpent) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    engine::RefPtr<engine::Touch> touch = new engine::Touch();
    touch->release();
    touch->setTouchInfo(0, cellCentre(4));
    for (const auto& [busy, endState] : {std::pair{true, 0}, std::pair{false, 1}, std::pair{false, 2}}) {
        scene->busy = busy;
        scene->endState = endState;
        EXPECT_FALSE(scene->boardTouchBegan(touch.get(), nullptr));
        EXPECT_EQ(scene->selectedCell, -1);
    }
    scene->busy = false;
    scene->endState = 0;
    EXPECT_TRUE(scene->boardTouchBegan(touch.get(), nullptr));
    EXPECT_EQ(scene->selectedCell, 4);
    // Outside the board.
    touch->setTouchInfo(0, cellCentre(0) - Vec2(60, 0));
    EXPECT_FALSE(scene->boardTouchBegan(touch.get(), nullptr));
    EXPECT_EQ(scene->selectedCell, 4);
}

TEST_F(BoardTouchTest, AnUnclaimedTapWigglesACoralSeedButNotAParalysedFish) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    tapCell(0);
    tapCell(kSeedCell);   // not pickable: the selection stays
    EXPECT_TRUE(wiggling(kSeedCell));
    EXPECT_EQ(scene->selectedCell, 0);
    tapCell(0);
    piece(1)->setElementStatus(Paralysis, false);
    tapCell(1);
    EXPECT_FALSE(wiggling(1));
    EXPECT_EQ(scene->selectedCell, -1);
    EXPECT_EQ(mark(1), nullptr);
}

TEST_F(BoardTouchTest, ALessonTakesOnlyADragOntoItsCells) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    engine::RefPtr<engine::Node> lesson = engine::Node::create();
    scene->courseLayer = lesson.get();
    const Vec2 allowed = cellCentre(6);
    scene->courseTouchRect = engine::Rect(allowed.x - 10, allowed.y - 10, 20, 20);
    dragCell(4, 8);
    EXPECT_FALSE(scene->busy);
    tapCell(4);
    dragCell(7, 6);
    EXPECT_TRUE(scene->busy);
    ASSERT_TRUE(waitUntilSettled());

    // With the zero rectangle a lesson restricts nothing.
    scene->courseTouchRect = engine::Rect::ZERO;
    dragCell(4, 8);
    EXPECT_TRUE(scene->busy);
}

}  // namespace
