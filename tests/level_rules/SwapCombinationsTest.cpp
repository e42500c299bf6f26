// Special pairs fired by a swap: which pair makes which combination, the band of a bomb and a
// line, the starfish conversion, and the cells the marking reaches from the plan.
#include <gtest/gtest.h>

#include "level/rules/SpecialRules.h"
#include "level/rules/SwapCombinations.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

// Names only a kind and a status, because combination() judges two piece records without a board
// around them.
PieceRecord fish(int32_t status, ElementType kind = FishRed) { return {kind, status}; }

TEST(SwapCombinationsTest, EveryPairOfStatusesMakesItsCombination) {
    struct Case {
        PieceRecord a, b;
        SwapCombination made;
    };
    // The shark stands for a piece that is no fish, so a bomb beside it has nothing to combine
    // with.
    const PieceRecord shark{Shark, 0};
    // A bomb with a line takes its result from the line's direction, whichever of the two comes
    // first, while two lines give TwoLines whatever their directions. A starfish with a line or a
    // bomb converts instead. With a Normal, Sad, Colorful or Paralysis fish it sweeps, but a
    // Frozen fish or a butterfly gives None.
    const Case cases[] = {
        {fish(Bomb), fish(Bomb), SwapCombination::BombBomb},
        {fish(Bomb), fish(LineH), SwapCombination::BombLineH},
        {fish(LineH), fish(Bomb), SwapCombination::BombLineH},
        {fish(LineV), fish(Bomb), SwapCombination::BombLineV},
        {fish(LineH), fish(LineV), SwapCombination::TwoLines},
        {fish(LineV), fish(LineV), SwapCombination::TwoLines},
        {fish(Starfish), fish(Starfish), SwapCombination::TwoStarfish},
        {fish(Starfish), fish(LineH), SwapCombination::StarfishConversion},
        {fish(Bomb), fish(Starfish), SwapCombination::StarfishConversion},
        {fish(Starfish), fish(Normal), SwapCombination::StarfishSweep},
        {fish(Sad), fish(Starfish), SwapCombination::StarfishSweep},
        {fish(Starfish), fish(Colorful), SwapCombination::StarfishSweep},
        {fish(Starfish), fish(Paralysis), SwapCombination::StarfishSweep},
        {fish(Starfish), fish(Frozen), SwapCombination::None},
        {fish(Bomb), fish(Normal), SwapCombination::None},
        {fish(LineH), fish(Sad), SwapCombination::None},
        {fish(Normal), fish(Normal), SwapCombination::None},
        {fish(Bomb), shark, SwapCombination::None},
        {fish(Starfish), {Butterfly, 0}, SwapCombination::None},
    };
    // The failure text prints statuses and not kinds, so the shark and butterfly rows show up with
    // a partner status of 0.
    for (const Case& c : cases)
        EXPECT_EQ(SwapCombinations::combination(c.a, c.b), c.made) << c.a.status << " with " << c.b.status;
}

TEST(SwapCombinationsTest, TheBandLeansTowardsTheMiddleAndStaysOnTheBoard) {
    // Cells are numbered row by row, row × columns + column. On the nine-wide board 36 is the
    // start of row 4, 45 the start of row 5 and 72 the start of row 8.
    const BoardState nine = BoardState::sized(9, 9);
    const BoardState three = BoardState::sized(3, 3);
    struct Case {
        const BoardState* board;
        int origin, target;
        // True asks for a band of rows and false for a band of columns. The expected numbers are
        // then row or column numbers, not cells.
        bool rows;
        std::vector<int> band;
    };
    // At an edge the band shifts instead of shrinking, so a swap in row 0 still gets the four rows
    // 0 to 3. A swap inside row 4 takes 3 to 6, and so does one inside row 5; only the side with
    // two extra rows differs.
    const Case cases[] = {
        {&nine, 0, 1, true, {0, 1, 2, 3}},          // horizontal swap in row 0
        {&nine, 72, 73, true, {5, 6, 7, 8}},        // horizontal swap in row 8
        {&nine, 36, 45, true, {3, 4, 5, 6}},        // vertical swap between rows 4 and 5
        {&nine, 45, 36, true, {3, 4, 5, 6}},
        {&nine, 40, 41, true, {3, 4, 5, 6}},        // row 4: at most the middle, one below
        {&nine, 45, 46, true, {3, 4, 5, 6}},        // row 5: past the middle, two below
        {&three, 0, 1, true, {0, 1, 2}},            // a small board is covered whole
        {&nine, 0, 9, false, {0, 1, 2, 3}},         // vertical swap in column 0
        {&nine, 8, 17, false, {5, 6, 7, 8}},        // vertical swap in column 8
        {&nine, 4, 5, false, {3, 4, 5, 6}},         // horizontal swap between columns 4 and 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwapCombinations::band(*c.board, c.origin, c.target, c.rows), c.band)
            << c.origin << "-" << c.target;
}

// Runs the plan's calls on a marking, as the scene runs them on itself.
ClearMarking marked(const BoardState& board, const SwapPlan& plan) {
    // The conversions go into a copy, so the caller's board keeps its pieces and can be compared
    // or planned on again.
    BoardState converted = board;
    for (const ComboConversion& change : plan.conversions) {
        // A conversion must name a cell that holds a main piece, since the piece is dereferenced
        // without a test.
        PieceRecord& piece = *converted.cells[change.cell].mainPiece;
        // The kind is replaced only for a whole-piece change, such as the starfish's own cell; the
        // other converted fish already have the colour and change status alone.
        if (change.wholePiece) piece.kind = change.type;
        piece.status = change.status;
        piece.multiple = 0;
    }
    // Built after the loop above, because the marking has to see the converted statuses when the
    // fires reach those cells.
    ClearMarking marking(converted, {});
    // The fires run in plan order on one marking, so each meets the marks the earlier ones left.
    for (const ComboFire& fire : plan.fires) {
        switch (fire.op) {
        case ComboFire::Op::CheckWillClear: marking.checkWillClear(fire.cell); break;
        case ComboFire::Op::SuperBombWillClear: marking.superBombWillClear(fire.cell, fire.radius); break;
        case ComboFire::Op::SpecialWillClear:
            // A negative partnerCell means the special has no partner. Otherwise the partner is
            // read from the marking's own board, which already holds the conversions.
            marking.specialWillClear(fire.kind, fire.cell,
                                     fire.partnerCell >= 0 ? marking.board().cells[fire.partnerCell].mainPiece
                                                           : std::nullopt);
            break;
        }
    }
    return marking;
}

// Step cannot be deduced from the argument, so callers name it, as in
// countOf<mark::BombBlast>(marking).
template <typename Step>
size_t countOf(const ClearMarking& marking) {
    size_t count = 0;
    for (const MarkStep& step : marking.steps()) count += std::holds_alternative<Step>(step) ? 1 : 0;
    return count;
}

// The set hands its cells over in ascending order without repeats, so expected lists must be
// written that way too.
std::vector<int> cells(const std::set<int>& marked) { return {marked.begin(), marked.end()}; }

TEST(SwapCombinationsTest, ABombAndALineInTheBottomRowClearFourRowsAndFireBothSpecials) {
    // The top row is written first, but cell 0 is at the bottom left. The line R:1 is therefore
    // cell 1 and the bomb R:4 cell 2.
    const BoardState board = boardOf(R"(
        G B G B
        B G B G
        G B G B
        B G B G
        Y R:1 R:4 P)");
    const SwapPlan plan = SwapCombinations::plan(board, 1, 2);
    EXPECT_EQ(plan.combination, SwapCombination::BombLineH);
    // One horizontal line per band row, all in column 2 of the four-column board: 2, then 2 + 4 =
    // 6, 10 and 14.
    EXPECT_EQ(plan.fires, (std::vector<ComboFire>{{ComboFire::Op::SpecialWillClear, 2, LineH},
                                                  {ComboFire::Op::SpecialWillClear, 6, LineH},
                                                  {ComboFire::Op::SpecialWillClear, 10, LineH},
                                                  {ComboFire::Op::SpecialWillClear, 14, LineH}}));
    const ClearMarking marking = marked(board, plan);
    // Four rows of four cells make 16, so the top row, cells 16 to 19, must stay unmarked.
    std::vector<int> band(16);
    for (int cell = 0; cell < 16; ++cell) band[cell] = cell;
    EXPECT_EQ(cells(marking.marks().willClearCells), band);
    // The swapped line and bomb lie in the band and fire too.
    EXPECT_EQ(countOf<mark::BombBlast>(marking), 1u);
    // The four lines of the plan and the line fish in cell 1 add up to five.
    EXPECT_EQ(countOf<mark::LineEffect>(marking), 5u);
}

TEST(SwapCombinationsTest, TwoStarfishMarkEveryColourFishAndFireNoneOfTheirSpecials) {
    // The shark is cell 4, the one cell missing from the expected marks. The bomb at 3 and the
    // line at 5 are marked as plain fish.
    const BoardState board = boardOf(R"(
        G:4   Shark B:1
        R:3   Y:3   P)");
    const SwapPlan plan = SwapCombinations::plan(board, 0, 1);
    EXPECT_EQ(plan.combination, SwapCombination::TwoStarfish);
    const ClearMarking marking = marked(board, plan);
    EXPECT_EQ(cells(marking.marks().willClearCells), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(countOf<mark::BombBlast>(marking), 0u);
    EXPECT_EQ(countOf<mark::LineEffect>(marking), 0u);
}

TEST(SwapCombinationsTest, AStarfishWithAPlainFishSweepsThatColour) {
    const BoardState board = boardOf(R"(
        B R G R
        R:3 B:7 R:1 G)");
    const SwapPlan plan = SwapCombinations::plan(board, 1, 0);
    EXPECT_EQ(plan.combination, SwapCombination::None) << "a frozen partner makes no sweep";
    const BoardState sweeping = boardOf(R"(
        B R G R
        R:3 B G R)");
    // The starfish at 0 is swapped with the blue fish at 1. Blue also stands at 4, so 0, 1 and 4
    // are marked, and the red fish stay although the starfish is red itself.
    const SwapPlan sweep = SwapCombinations::plan(sweeping, 1, 0);
    EXPECT_EQ(sweep.fires, (std::vector<ComboFire>{{ComboFire::Op::SpecialWillClear, 0, Starfish, 0, 1}}));
    EXPECT_EQ(cells(marked(sweeping, sweep).marks().willClearCells), (std::vector<int>{0, 1, 4}));
}

TEST(SwapCombinationsTest, AStarfishWithARedLineTurnsTheRedFishIntoLinesThatFireLater) {
    // The bottom row holds cells 0 to 3, so the starfish is 0, its line partner 1, the bomb 6 and
    // the second starfish 7.
    const BoardState board = boardOf(R"(
        R:5 R:6*1 G   R:7
        R:8 B     R:4 R:3
        R:3 R:1   R*2 Y)");
    // The selected line moved into cell 1; the starfish now stands at cell 0.
    const SwapPlan plan = SwapCombinations::plan(board, 0, 1);
    EXPECT_EQ(plan.combination, SwapCombination::StarfishConversion);
    EXPECT_TRUE(plan.delayed);
    // Cell 1 needs no conversion because it is a line already. The frozen fish at 11 is converted
    // like the others.
    EXPECT_EQ(plan.conversions, (std::vector<ComboConversion>{{0, FishRed, LineH, true},
                                                              {2, FishRed, LineH, false},
                                                              {4, FishRed, LineH, false},
                                                              {8, FishRed, LineH, false},
                                                              {9, FishRed, LineH, false},
                                                              {11, FishRed, LineH, false}}));
    // The bomb at 6 stays a bomb, the other starfish at 7 is left out.
    std::vector<int> fired;
    // Only the cells are compared here. They are the converted ones plus the line at 1 and the
    // bomb at 6, which fire as they are.
    for (const ComboFire& fire : plan.fires) fired.push_back(fire.cell);
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 4, 6, 8, 9, 11}));
}

}  // namespace
