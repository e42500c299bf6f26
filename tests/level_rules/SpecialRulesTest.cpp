// Marking a pass: line clears, colour sweeps and bomb blasts, which cells they reach, in which
// order, and which specials fire in turn.
#include <gtest/gtest.h>

#include "level/rules/SpecialRules.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

TEST(SpecialRulesTest, ALineFishFiresItsRowOnce) {
    ClearMarking marking(boardOf(R"(
        G G G
        R R:1 B)"), {});
    marking.checkWillClear(1);
    // The repeated call must change nothing: one line effect and one sound remain, although the
    // cell was checked twice.
    marking.checkWillClear(1);
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stepsOf<mark::LineEffect>(marking), (std::vector<mark::LineEffect>{{1, false}}));
    EXPECT_EQ(soundsOf(marking), (std::vector<std::string>{"clear_hv"}));
}

// The fish at cell 1 clears column 1, 3, 5 and so reaches the one at cell 5, which fires as well.
// That column contains cell 1 again, but a fish that has fired does not fire twice, so the chain
// ends. The flag in the effect is true for a column and false for a row.
TEST(SpecialRulesTest, TwoColumnFishInOneColumnFireInTurn) {
    ClearMarking marking(boardOf(R"(
        G B:2
        G R
        G B:2)"), {});
    marking.checkWillClear(1);
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(stepsOf<mark::LineEffect>(marking), (std::vector<mark::LineEffect>{{1, true}, {5, true}}));
}

TEST(SpecialRulesTest, AStarfishWithABluePartnerSweepsBlueAndFiresBlueSpecials) {
    ClearMarking marking(boardOf(R"(
        B   G   B:3 G
        G   B:1 R   G
        R:3 B   G   R)"), {});
    // The partner is copied before marking starts, so later changes to the board cannot alter it.
    // Its colour decides the sweep: the starfish at cell 0 is red, yet blue is swept.
    const PieceRecord partner = *marking.board().cells[1].mainPiece;
    marking.specialWillClear(Starfish, 0, partner);
    // Blue fish 1, 5 (a line fish, firing its row) and 8, not the blue starfish at cell 10.
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{0, 1, 4, 5, 6, 7, 8}));
    const std::vector<mark::Sweep> sweeps = stepsOf<mark::Sweep>(marking);
    ASSERT_EQ(sweeps.size(), 1u);
    // The sweep lists only the fish of the swept colour; cells 4, 6 and 7 are marked by the row
    // that the line fish at cell 5 fires.
    EXPECT_EQ(sweeps[0].fish, (std::vector<int>{1, 5, 8}));
    EXPECT_EQ(marking.marks().sweptColours, (std::set<ElementType>{FishBlue}));
}

// With a starfish as partner the sweep takes every colour fish and is recorded under Random
// instead of a single colour. The line fish at cell 1 and the bomb at cell 3 are marked but do not
// fire, and the shark at cell 2 is left alone.
TEST(SpecialRulesTest, TwoStarfishSweepEveryColourFishWithoutFiringAny) {
    ClearMarking marking(boardOf(R"(
        Shark G:4
        R:3   B:1)"), {});
    marking.specialWillClear(Starfish, 0, PieceRecord{FishYellow, Starfish});
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(stepsOf<mark::LineEffect>(marking).empty());
    EXPECT_TRUE(stepsOf<mark::BombBlast>(marking).empty());
    EXPECT_EQ(marking.marks().sweptColours, (std::set<ElementType>{Random}));
}

// Without a partner a starfish sweeps its own colour, here red, and passes over the other starfish
// at cell 2. When that one is cleared later in the pass, red is already swept, so it marks only
// itself and no second sweep is recorded.
TEST(SpecialRulesTest, AColourIsSweptOncePerPass) {
    ClearMarking marking(boardOf("R:3 G R:3 R"), {});
    marking.specialWillClear(Starfish, 0);
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{0, 3}));
    marking.specialWillClear(Starfish, 2);
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(stepsOf<mark::Sweep>(marking).size(), 1u);
}

// A full diamond of radius r has 2r(r + 1) + 1 cells, so 13 for 2 and 25 for 3; a corner keeps 3 +
// 2 + 1 = 6. The order is part of the check: the centre row goes outwards with right before left,
// then come the rows one step away, upper before lower, then those two steps away.
TEST(SpecialRulesTest, BlastsAreDiamondsClippedToTheBoardInVisitingOrder) {
    const BoardState big = BoardState::sized(9, 9);
    EXPECT_EQ(ClearMarking::diamond(big, 0, 2).size(), 6u) << "a corner";
    EXPECT_EQ(ClearMarking::diamond(big, 40, 2).size(), 13u);
    EXPECT_EQ(ClearMarking::diamond(big, 40, 3).size(), 25u);
    // Centre 40 is row 4, column 4; the row above is 49, the row below 31.
    EXPECT_EQ(ClearMarking::diamond(big, 40, 2),
              (std::vector<int>{40, 41, 39, 42, 38, 49, 50, 48, 31, 32, 30, 58, 22}));
}

TEST(SpecialRulesTest, ABombHidesMarksItsDiamondAndFiresWhatItReaches) {
    ClearMarking marking(boardOf(R"(
        G G G G
        B:1 G G G
        G G G G
        R:4 G G G)"), {});
    // The blast from corner 0 covers 0, 1, 2, 4, 5 and 8. Cell 8 holds a line fish, whose row adds
    // 9, 10 and 11, and the sounds show that the bomb is handled first.
    marking.checkWillClear(0);
    EXPECT_EQ(stepsOf<mark::BombBlast>(marking), (std::vector<mark::BombBlast>{{0}}));
    // The corner's six cells, and the row of the line fish the blast reaches at cell 8.
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{0, 1, 2, 4, 5, 8, 9, 10, 11}));
    EXPECT_EQ(soundsOf(marking), (std::vector<std::string>{"clear_bomb", "clear_hv"}));
}

// The row fired from cell 0 turns the fish of status 7 and 5 back to Normal and still marks them
// in the same pass. A sad run works the other way round and makes its plain fish sad.
TEST(SpecialRulesTest, SpecialsRemoveSeagrassAndMakeStatedFishPlain) {
    ClearMarking marking(boardOf(R"(
        G G G G
        R:1 B+SeaGrass Y:7 P:5)"), {});
    marking.checkWillClear(0);
    EXPECT_EQ(stepsOf<mark::SeaGrassRemoved>(marking), (std::vector<mark::SeaGrassRemoved>{{1, 3}}));
    EXPECT_TRUE(marking.board().cells[1].overlays.empty());
    EXPECT_EQ(stepsOf<mark::StatusChange>(marking),
              (std::vector<mark::StatusChange>{{2, Normal}, {3, Normal}}));
    EXPECT_EQ(cellsOf(marking.marks().willClearCells), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
