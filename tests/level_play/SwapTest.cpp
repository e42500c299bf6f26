// The swap: the pieces trade places in a sixth of a second, a wall bumps them back, and a swap
// that makes no run slides back at no cost.
#include "tests/level_play/BoardPlayFixture.h"

namespace {

using engine::Vec2;
using SwapTest = BoardPlayTest;

// Swaps neighbouring pieces by taps or by swapBlock and samples their positions while the movement
// runs, together with the busy flag, the sounds and the count of moves. A swap needs a selected
// cell first, which is why a first tap comes before the second one that starts it. Positions are
// compared with a tolerance, since a sample taken after whole frames need not hit the exact spot.
void expectAt(const GameElement* piece, const Vec2& where, float tolerance = 0.5f) {
    EXPECT_NEAR(piece->getPosition().x, where.x, tolerance);
    EXPECT_NEAR(piece->getPosition().y, where.y, tolerance);
}

TEST_F(SwapTest, AnAllowedSwapTradesPlacesThenSlidesBackAtNoCost) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    GameElement* lower = piece(4);
    GameElement* upper = piece(8);
    // Values left over from an earlier move; the second tap has to clear them before the pieces
    // arrive.
    scene->comboCount = 3;
    scene->venomHitThisMove = true;
    tapCell(4);
    tapCell(8);
    EXPECT_TRUE(scene->busy);
    EXPECT_EQ(scene->comboCount, 0);   // a new move's state
    EXPECT_FALSE(scene->venomHitThisMove);
    EXPECT_EQ(effectCount("swap"), 1);
    // The first ten frames carry the pieces to each other's cells, the next ten carry them home.
    // The way back plays no sound, so "unswap" stays at 0 and belongs to the wall bump.
    frames(10);
    expectAt(lower, home(8));
    expectAt(upper, home(4));
    frames(10);
    expectAt(lower, home(4));
    expectAt(upper, home(8));
    EXPECT_FALSE(scene->busy);
    EXPECT_EQ(piece(4), lower);
    EXPECT_EQ(piece(8), upper);
    EXPECT_EQ(scene->movesUsed, 0);
    EXPECT_EQ(effectCount("unswap"), 0);
}

TEST_F(SwapTest, AWallBumpsBothPiecesToTheMiddleAndBack) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    GameElement* left = piece(kWallLeft);
    GameElement* right = piece(kWallRight);
    // The bump is sampled at its turning point, 0.375 s into 0.75 s, where both pieces meet
    // halfway. The tolerance is wider there because the pieces are still on the move.
    const Vec2 middle = (home(kWallLeft) + home(kWallRight)) / 2;
    // Both directions, whichever cell lists the wall.
    for (const auto& [from, to] : {std::pair{kWallLeft, kWallRight}, std::pair{kWallRight, kWallLeft}}) {
        SCOPED_TRACE(from);
        tapCell(from);
        tapCell(to);
        EXPECT_TRUE(scene->busy);
        advance(0.375);
        expectAt(left, middle, 2.0f);
        expectAt(right, middle, 2.0f);
        EXPECT_TRUE(scene->busy);
        advance(0.375);
        expectAt(left, home(kWallLeft));
        expectAt(right, home(kWallRight));
        EXPECT_FALSE(scene->busy);
        EXPECT_TRUE(settled());
    }
    EXPECT_EQ(effectCount("unswap"), 2);
    EXPECT_EQ(effectCount("swap"), 0);
    EXPECT_EQ(scene->movesUsed, 0);
}

TEST_F(SwapTest, TheArmedExchangeSwapsAcrossAWallAndMovesACoralSeed) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    scene->armedProps[3] = true;
    GameElement* left = piece(kWallLeft);
    tapCell(kWallLeft);
    tapCell(kWallRight);
    EXPECT_EQ(effectCount("swap"), 1);
    frames(10);
    expectAt(left, home(kWallRight));
    // The board has no move, so the move ends with the reshuffle; a fresh play takes the second swap.
    advance(2);
    EXPECT_FALSE(scene->armedProps[3]) << "a swap that stays spends the Exchange";

    scene = openPlay();
    ASSERT_NE(scene, nullptr);
    scene->armedProps[3] = true;
    tapCell(kSeedCell);
    EXPECT_EQ(scene->selectedCell, kSeedCell);
    tapCell(kSeedCell + 1);
    // The sound count runs on across both plays: one swap over the wall, one with the seed.
    EXPECT_EQ(effectCount("swap"), 2);
}

TEST_F(SwapTest, ASwapWithoutASelectedEndDoesNothing) {
    GameScene* scene = openPlay();
    ASSERT_NE(scene, nullptr);
    // Nothing is selected yet, so neither cell can be the start of a swap and the board stays
    // free.
    scene->swapBlock(4, 5);
    EXPECT_FALSE(scene->busy);
    tapCell(0);
    // Cell 0 is selected, but 99 is no partner for it. The call still drops the selection and its
    // mark, so that the next tap starts afresh.
    scene->swapBlock(0, 99);
    EXPECT_FALSE(scene->busy);
    EXPECT_EQ(scene->selectedCell, -1);
    EXPECT_EQ(mark(0), nullptr);
    EXPECT_EQ(effectCount("swap") + effectCount("unswap"), 0);
}

}  // namespace
