// Runs of three or more: which cells join, how crossing runs merge, and what each run makes,
// fires, marks and scores.
#include <gtest/gtest.h>

#include "level/rules/RunRules.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

// The runs of a board handled as the scene does: horizontal, then vertical, then crossed.
std::vector<RunPlan> clearingAll(ClearMarking& marking, int a, int b) {
    // The runs are searched once, before anything is marked, so all three passes below work from
    // the same lists even if an earlier pass changes the board.
    const FoundRuns runs = RunRules::findRuns(marking.board());
    std::vector<RunPlan> plans;
    for (const auto& [kind, list] : {std::pair{RunHorizontal, &runs.horizontal}, std::pair{RunVertical, &runs.vertical},
                                     std::pair{RunCrossed, &runs.crossed}}) {
        // The cells a and b are the two swapped ones, or -1 and -1 when the runs came from a fall.
        // All passes share one marking, so their marks add up.
        const std::vector<RunPlan> more = RunRules::clearingBlocks(marking, *list, kind, a, b);
        plans.insert(plans.end(), more.begin(), more.end());
    }
    return plans;
}

// One board with the result expected from it. Cells are counted from the bottom left, row by row:
// on a board five wide, cell 8 lies directly above cell 3.
struct RunCase {
    const char* name;
    const char* board;
    int a;
    int b;
    size_t runCount;              // runs handled, of all kinds
    int specialCell;              // of the first run
    int32_t made;                 // the special it makes, Normal for none
    std::vector<int32_t> fired;   // the specials it fires instead
    int baseScore;                // of every cell it marks
    std::optional<TaskType> task;
    // True when the run holds a sad or paralysed fish; its cells are then flagged so that they do
    // not count towards the target.
    bool noTarget;
    std::vector<int> marked;      // every cell marked, ascending
};

class RunRulesTable : public testing::TestWithParam<RunCase> {};

TEST_P(RunRulesTable, MakesFiresAndScores) {
    const RunCase& c = GetParam();
    ClearMarking marking(boardOf(c.board), {});
    const std::vector<RunPlan> plans = clearingAll(marking, c.a, c.b);
    // This must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(plans.size(), c.runCount);
    const RunPlan& plan = plans.front();
    // After a swap the special cell is the swapped cell that lies in the run: swapping 3 and 8
    // puts it at 3. The same row of four after a fall uses cell 2. For crossed runs it is the
    // shared cell, such as 5 where row 4 to 7 meets column 1, 5, 9, 13.
    EXPECT_EQ(plan.specialCell, c.specialCell);
    EXPECT_EQ(plan.made, c.made);
    // A run that already holds a special, or crosses four by four, fires instead of making a new
    // one. In RowOfFourHoldingALineFish the column fired at cell 1 adds 6 and 11, and the line
    // fish at cell 2 clears its row and so adds cell 4.
    EXPECT_EQ(plan.fired, c.fired);
    EXPECT_EQ(plan.baseScore, c.baseScore);
    EXPECT_EQ(plan.task, c.task);

    const PassMarks& marks = marking.marks();
    // This compares the whole pass, including what fired specials reach. In FourAndFourCrossing
    // the bomb at cell 5 covers 4 to 7, then 1, 9 and 13 in its column and 0, 2, 8 and 10 on the
    // diagonals, which gives the eleven cells listed.
    EXPECT_EQ(cellsOf(marks.willClearCells), c.marked);
    for (const int cell : plan.marked) {
        EXPECT_EQ(marks.cellScores.at(cell), c.baseScore) << "cell " << cell;
        EXPECT_EQ(marks.noTargetCells.at(cell), c.noTarget) << "cell " << cell;
    }
    const std::vector<mark::NewSpecial> made = stepsOf<mark::NewSpecial>(marking);
    if (c.made == Normal) {
        EXPECT_TRUE(made.empty());
    } else {
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].cell, c.specialCell);
        // The expected type is read from the board after marking, so the fish at the special cell
        // must still be there and must keep its kind.
        EXPECT_EQ(made[0].type, marking.board().cells[c.specialCell].mainPiece->kind);
        EXPECT_EQ(made[0].status, c.made);
    }
    const std::vector<mark::TaskDone> tasks = stepsOf<mark::TaskDone>(marking);
    EXPECT_EQ(tasks.size(), c.task ? 1u : 0u);
}

// Rows are written top row first; cell 0 is the bottom-left one.
INSTANTIATE_TEST_SUITE_P(RunRules, RunRulesTable, testing::Values(
    RunCase{"RunOfThree", R"(
        G B G
        B G B
        R R R)", -1, -1, 1, 1, Normal, {}, 15, std::nullopt, false, {0, 1, 2}},
    RunCase{"SwapIntoARowOfFour", R"(
        G B G B G
        B G B G B
        R R R R G)", 3, 8, 1, 3, LineV, {}, 30, LineTask, false, {0, 1, 2, 3}},
    RunCase{"VerticalFourAfterAFall", R"(
        R G B
        R B G
        R G B
        R B G)", -1, -1, 1, 6, LineH, {}, 30, LineTask, false, {0, 3, 6, 9}},
    RunCase{"RowOfFive", R"(
        G B G B G
        B G B G B
        R R R R R)", 2, 7, 1, 2, Starfish, {}, 50, MagicTask, false, {0, 1, 2, 3, 4}},
    RunCase{"ThreeAndThreeSharingACorner", R"(
        R G B
        R B G
        R R R)", -1, -1, 1, 0, Bomb, {}, 40, BombTask, false, {0, 1, 2, 3, 6}},
    RunCase{"FourAndFourCrossing", R"(
        G R B G
        B R G B
        R R R R
        G R B G)", -1, -1, 1, 5, Normal, {Bomb, Starfish}, 15, std::nullopt, false,
        {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 13}},
    RunCase{"RowOfFourHoldingALineFish", R"(
        G B G B G
        B G B G B
        R R R:1 R G)", 1, 6, 1, 1, Normal, {LineV}, 20, std::nullopt, false, {0, 1, 2, 3, 4, 6, 11}},
    RunCase{"RunOfThreeWithASadFish", R"(
        G B G
        B G B
        R R:5 R)", -1, -1, 1, 1, Normal, {}, 15, std::nullopt, true, {0, 1, 2}},
    RunCase{"RowOfFiveWithAParalysedFish", R"(
        G B G B G
        B G B G B
        R R R:8 R R)", 2, 7, 1, 2, Normal, {}, 15, std::nullopt, true, {0, 1, 2, 3, 4}},
    RunCase{"RunOfThreeHoldingALineFish", R"(
        G B G
        B G B
        R R:1 R)", -1, -1, 1, 1, Normal, {}, 20, std::nullopt, false, {0, 1, 2}},
    RunCase{"RowOfFourAfterAFall", R"(
        G B G B G
        B G B G B
        R R R R G)", -1, -1, 1, 2, LineV, {}, 30, LineTask, false, {0, 1, 2, 3}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Each row of this board tests one reason to stop or to join. The bottom row is cells 0 to 4 and
// the top row 20 to 24, so the starts 20, 15 and 10 meet the starfish, the status 7 fish and the
// closed door in their second cell.
TEST(RunRulesTest, JoiningStopsAtStarfishFrozenClosedDoorsAndOtherStages) {
    const BoardState board = boardOf(R"(
        R R:3 R R R
        R R:7 R R R
        R R+Door:0 R R R
        R R+Door:1 R R:8 R:5
        Hedgehog Hedgehog:1 Hedgehog G G)");
    // The visited list is shared by all calls below and is never cleared, while run is emptied
    // before each further search. The last check depends on this: cell 7 was visited by the search
    // from cell 5.
    std::vector<int> visited;
    std::vector<int> run;
    RunRules::findClearBlocks(board, true, 0, visited, run);
    EXPECT_EQ(run, (std::vector<int>{0})) << "another stage of hedgehog";
    for (const int start : {20, 15, 10}) {
        run.clear();
        RunRules::findClearBlocks(board, true, start, visited, run);
        EXPECT_EQ(run, (std::vector<int>{start})) << "row from " << start;
    }
    run.clear();
    RunRules::findClearBlocks(board, true, 5, visited, run);
    EXPECT_EQ(run, (std::vector<int>{5, 6, 7, 8, 9})) << "open doors, paralysed and sad fish join";
    run.clear();
    RunRules::findClearBlocks(board, true, 7, visited, run);
    EXPECT_TRUE(run.empty()) << "a visited cell starts nothing";
}

// The bottom row 0, 1, 2 crosses column 0, 4, 8 at cell 0 and column 2, 6, 10 at cell 2. It joins
// the first column only, and the merged list holds the column's cells followed by the row's
// remaining ones, 1 and 2. The second column stays a vertical run of its own, so cell 2 appears in
// both lists.
TEST(RunRulesTest, AHorizontalRunMergesWithTheFirstVerticalRunItCrosses) {
    const BoardState board = boardOf(R"(
        R G R B
        R B R G
        R R R G)");
    const FoundRuns runs = RunRules::findRuns(board);
    EXPECT_TRUE(runs.horizontal.empty());
    EXPECT_EQ(runs.crossed, (std::vector<std::vector<int>>{{0, 4, 8, 1, 2}}));
    EXPECT_EQ(runs.vertical, (std::vector<std::vector<int>>{{2, 6, 10}}));
}

// The longest line here is the two reds at cells 1 and 4, ended by the green fish at cell 7.
TEST(RunRulesTest, NoRunOnABoardWithoutThree) {
    EXPECT_TRUE(RunRules::findRuns(boardOf(R"(
        R G R
        G R G
        . R _)")).empty());
}

// Cell 1 is sad already and gets no step; the other three cells are changed in ascending order.
TEST(RunRulesTest, ASadRunTurnsItsPlainFishSadFirst) {
    ClearMarking marking(boardOf("R R:5 R*2 R"), {});
    clearingAll(marking, -1, -1);
    EXPECT_EQ(stepsOf<mark::StatusChange>(marking),
              (std::vector<mark::StatusChange>{{0, Sad}, {2, Sad}, {3, Sad}}));
}

TEST(RunRulesTest, HedgehogsMergeIntoTheSwappedCellAndScoreNothing) {
    ClearMarking marking(boardOf(R"(
        G B G B
        B G B G
        Hedgehog Hedgehog Hedgehog G)"), {});
    // Cell 0 is one of the swapped cells and lies in the run, so the merge goes there and not to
    // the middle cell 1, which the next test shows for a run without a swap.
    const std::vector<RunPlan> plans = clearingAll(marking, 0, 4);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_TRUE(plans[0].hedgehog);
    // The step names the target cell, the cells merged into it and whether the hedgehog grew, here
    // from stage 0 to 1.
    EXPECT_EQ(stepsOf<mark::HedgehogMerge>(marking), (std::vector<mark::HedgehogMerge>{{0, {1, 2}, true}}));
    EXPECT_EQ(marking.board().cells[0].mainPiece->status, 1);
    EXPECT_FALSE(marking.board().cells[1].mainPiece);
    EXPECT_FALSE(marking.board().cells[2].mainPiece);
    // Equality with default marks proves that the merge takes its own path: no cell is marked for
    // clearing and none gets a score.
    EXPECT_EQ(marking.marks(), PassMarks{});
}

// Stage 2 is the upper bound: the two outer hedgehogs still merge into the middle one, but the
// status stays 2 and the step's last field is false.
TEST(RunRulesTest, StageTwoHedgehogsMergeWithoutGrowing) {
    ClearMarking marking(boardOf("Hedgehog:2 Hedgehog:2 Hedgehog:2"), {});
    clearingAll(marking, -1, -1);
    EXPECT_EQ(stepsOf<mark::HedgehogMerge>(marking), (std::vector<mark::HedgehogMerge>{{1, {0, 2}, false}}));
    EXPECT_EQ(marking.board().cells[1].mainPiece->status, 2);
}

// The sound index is the step count modulo 8, so count 8 starts again at combo_0.
TEST(RunRulesTest, ComboSoundsCycleThroughEight) {
    EXPECT_EQ(RunRules::comboSound(0), "combo_0");
    EXPECT_EQ(RunRules::comboSound(7), "combo_7");
    EXPECT_EQ(RunRules::comboSound(8), "combo_0") << "the ninth step of a move";
}

}  // namespace
