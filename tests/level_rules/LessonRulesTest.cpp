// Which lesson step an offer of the next move shows, the checks its continuations make, the lock
// on drag steps that would slide back, and the end-of-level steps.
#include <gtest/gtest.h>

#include "level/rules/LessonRules.h"
#include "tests/level_rules/LessonBoards.h"

namespace {

using Walls = std::map<int, std::vector<int>>;

// One row gives the level, the step reached and the pieces laid over the filler board, then what
// dispatch must answer.
struct DispatchCase {
    const char* name;
    int levelIndex;
    int courseStep;
    CellPieces pieces;
    LessonAnswer answer;
    const char* key;   // "" for no step
    // The step the lesson stands at afterwards. A shown step moves it on by one, a step whose
    // board does not match sets 127 for an abandoned lesson, and a lesson already over keeps its
    // number.
    int nextStep;
    // Maps a cell to the neighbours it cannot swap with. It comes last and has a default, so rows
    // without walls can leave it out.
    Walls walls = {};
};

class LessonDispatchTable : public testing::TestWithParam<DispatchCase> {};

TEST_P(LessonDispatchTable, ShowsTheStep) {
    const DispatchCase& c = GetParam();
    // Only the level and the step are set; the prop fields keep their defaults, since these rows
    // cover the lessons without props.
    LessonPlay play;
    play.levelIndex = c.levelIndex;
    play.courseStep = c.courseStep;
    const LessonDecision decision = LessonRules::dispatch(play, lessonBoard(c.pieces), c.walls);
    EXPECT_EQ(decision.answer, c.answer);
    // A missing step is turned into an empty key, so rows that expect none are compared without
    // dereferencing it.
    EXPECT_EQ(decision.step ? decision.step->key : "", c.key);
    EXPECT_EQ(decision.courseStep, c.nextStep);
    EXPECT_FALSE(decision.giveProp);
}

constexpr auto kShown = LessonAnswer::Shown;
// Both this answer and NoHints show no step. They differ in whether ordinary move hints may
// follow: a finished second level allows them, a finished first or third level does not.
constexpr auto kHints = LessonAnswer::NothingShown;
constexpr auto kNoHints = LessonAnswer::NoHints;

// Cells are numbered along rows of nine, so 8, 17, 26, 35 and 44 form one column. In
// FirstLevelStarfishRun the green fish at 25 swaps with the white one at 26 and completes five in
// that column. With red at 26 the swap would still line up five, yet the step is refused, because
// the white fish itself is required. The third level's second starfish works along a row: yellow
// from 24 drops into 15 between 13, 14, 16 and 17. Each row's name becomes part of its test's
// name, so it must be unique in the table and use characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Steps, LessonDispatchTable,
    testing::Values(
        DispatchCase{"FirstLevelLimitAndTargets", 0, 0, {}, kShown, "Course_0", 1},
        DispatchCase{"FirstLevelRun", 0, 1, {}, kShown, "Course_2", 2},
        DispatchCase{"FirstLevelColumnFish", 0, 2, {{2, "G:2"}}, kShown, "Course_5", 3},
        DispatchCase{"FirstLevelNoColumnFish", 0, 2, {{2, "G"}}, kHints, "", 127},
        DispatchCase{"FirstLevelStarfishRun", 0, 3,
                     {{25, "G"}, {26, "W"}, {8, "G"}, {17, "G"}, {35, "G"}, {44, "G"}}, kShown, "Course_7", 4},
        DispatchCase{"FirstLevelStarfishRunMissing", 0, 3,
                     {{25, "G"}, {26, "R"}, {8, "G"}, {17, "G"}, {35, "G"}, {44, "G"}}, kHints, "", 127},
        // The pieces are there but a wall would send the swap back: the player could never end it.
        DispatchCase{"FirstLevelSwapBehindWall", 0, 3,
                     {{25, "G"}, {26, "W"}, {8, "G"}, {17, "G"}, {35, "G"}, {44, "G"}}, kHints, "", 127,
                     {{25, {26}}}},
        DispatchCase{"FirstLevelStarfish", 0, 4, {{8, "G:3"}}, kShown, "Course_8", 5},
        DispatchCase{"FirstLevelOverGivesNoHints", 0, 5, {}, kNoHints, "", 5},
        DispatchCase{"FirstLevelAbandonedGivesNoHints", 0, 127, {}, kNoHints, "", 127},
        DispatchCase{"SecondLevelBomb", 1, 0, {{37, "R"}, {38, "R"}, {40, "R"}}, kShown, "Course_11", 1},
        // No run once swapped: the drag step would never end.
        DispatchCase{"SecondLevelSwapWithoutRun", 1, 0, {}, kHints, "", 127},
        DispatchCase{"SecondLevelBombMade", 1, 1, {{39, "R:4"}}, kShown, "Course_12", 2},
        DispatchCase{"SecondLevelNoBomb", 1, 1, {{39, "R:1"}}, kHints, "", 127},
        DispatchCase{"SecondLevelLastWord", 1, 2, {}, kShown, "Course_14", 3},
        DispatchCase{"SecondLevelOverGivesHints", 1, 3, {}, kHints, "", 3},
        DispatchCase{"SecondLevelAbandonedGivesHints", 1, 127, {}, kHints, "", 127},
        DispatchCase{"ThirdLevelFirstStarfish", 2, 0, {{23, "G"}, {32, "G"}, {50, "G"}, {59, "G"}, {42, "G"}}, kShown,
                     "Course_15", 1},
        DispatchCase{"ThirdLevelSecondStarfish", 2, 1,
                     {{24, "Y"}, {15, "W"}, {13, "Y"}, {14, "Y"}, {16, "Y"}, {17, "Y"}}, kShown, "Course_16", 2},
        DispatchCase{"ThirdLevelTwoStarfish", 2, 2, {{14, "R:3"}, {15, "B:3"}}, kShown, "Course_17", 3},
        DispatchCase{"ThirdLevelOneStarfish", 2, 2, {{14, "R:3"}}, kHints, "", 127},
        DispatchCase{"ThirdLevelStarfishOffTheBoard", 2, 2, {{14, "R:3"}, {15, "."}}, kHints, "", 127},
        DispatchCase{"ThirdLevelOverGivesNoHints", 2, 3, {}, kNoHints, "", 3},
        DispatchCase{"ThirdLevelAbandonedGivesNoHints", 2, 127, {}, kNoHints, "", 127},
        DispatchCase{"OtherLevel", 3, 0, {}, kHints, "", 0}),
    [](const testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

// A continuation is opened by its key rather than by level and step, so a row needs only the key,
// the pieces and whether the step opens.
struct NextCase {
    const char* name;
    const char* key;
    CellPieces pieces;
    bool opens;
};

class LessonContinuationTable : public testing::TestWithParam<NextCase> {};

TEST_P(LessonContinuationTable, OpensTheStepWhenTheBoardHoldsIt) {
    const NextCase& c = GetParam();
    // No walls are passed, so the pieces alone decide.
    const std::optional<LessonStep> next = LessonRules::openNext(c.key, lessonBoard(c.pieces), {});
    EXPECT_EQ(next.has_value(), c.opens);
    // Rows that stay closed have no step to read, so the key is compared only when one came back.
    if (next) {
        EXPECT_EQ(next->key, c.key);
    }
}

// In LineOfFour the green fish at 11 trades places with the red one at 2 and joins 0, 1 and 3.
// Without the green at 3 the swap would still make a run of three, but the step is refused because
// it is about a line of four. ColumnFishWithoutWhite is refused in the same way: the filler at 1
// is yellow, and the run at 1, 2 and 3 would form, but the white fish is missing.
INSTANTIATE_TEST_SUITE_P(
    Steps, LessonContinuationTable,
    testing::Values(NextCase{"FirstSwap", "Course_1", {{55, "R"}, {47, "R"}, {38, "R"}}, true},
                    NextCase{"FirstSwapWithoutRun", "Course_1", {}, false},
                    NextCase{"RunExplained", "Course_3", {}, true},
                    NextCase{"LineOfFour", "Course_4", {{11, "G"}, {2, "R"}, {0, "G"}, {1, "G"}, {3, "G"}}, true},
                    NextCase{"LineOfFourMissing", "Course_4", {{11, "G"}, {2, "R"}, {0, "G"}, {1, "G"}}, false},
                    NextCase{"ColumnFishFired", "Course_6", {{10, "G"}, {1, "W"}, {2, "G"}, {3, "G"}}, true},
                    NextCase{"ColumnFishWithoutWhite", "Course_6", {{10, "G"}, {2, "G"}, {3, "G"}}, false},
                    // Only cell 8 is checked; the swap with its neighbour stays as a sweep.
                    NextCase{"StarfishFired", "Course_9", {{8, "G:3"}}, true},
                    NextCase{"StarfishGone", "Course_9", {}, false},
                    NextCase{"BombFired", "Course_13", {{39, "R:4"}, {30, "G"}, {28, "R"}, {29, "R"}}, true},
                    NextCase{"BombPartnersMissing", "Course_13", {{39, "R:4"}, {30, "G"}, {28, "R"}}, false},
                    NextCase{"UnknownKey", "Course_99", {}, false}),
    [](const testing::TestParamInfo<NextCase>& info) { return std::string(info.param.name); });

TEST(LessonSteps, CarryTheirHolesFingersFlagsAndGuides) {
    // The drag goes from 39 to 30, the same column one row apart, and brings the red bomb next to
    // 28 and 29. The holes list the two dragged cells first and then these partners, so all the
    // pieces of the run stay visible.
    const LessonStep bomb = *LessonRules::step("Course_13");
    EXPECT_EQ(bomb.holes, (std::vector<int>{39, 30, 28, 29}));
    EXPECT_EQ(bomb.dragFrom, 39);
    EXPECT_EQ(bomb.dragTo, 30);
    EXPECT_EQ(bomb.touch, LessonTouch::Pair);
    EXPECT_TRUE(bomb.guide.equals({0.5f, 2.0f / 3.0f}));
    EXPECT_FALSE(bomb.withContinue);

    // The run's explanation asks to continue though the tap needs no word for it.
    const LessonStep run = *LessonRules::step("Course_3");
    EXPECT_TRUE(run.withContinue);
    EXPECT_EQ(run.then, "Course_4");

    const LessonStep starfish = *LessonRules::step("Course_8");
    EXPECT_TRUE(starfish.mirrored);
    EXPECT_TRUE(starfish.withContinue);
    EXPECT_EQ(starfish.then, "Course_9");

    const LessonStep start = *LessonRules::step("Course_0");
    EXPECT_EQ(start.overlay, LessonOverlay::Circles);
    EXPECT_TRUE(start.guide.equals({0.5f, 0.8f}));
    // How a step closes is part of its data: Course_14 is the second level's last dispatched step,
    // while Course_18 is the one endOfLevel shows on the third.
    EXPECT_EQ(LessonRules::step("Course_14")->close, LessonClose::CheckAgain);
    EXPECT_EQ(LessonRules::step("Course_18")->close, LessonClose::ClearOver);
}

TEST(LessonSteps, AFirstLevelBoardOfSevenColumnsEndsTheLessonAtItsFirstSwap) {
    // Seven by seven gives cells 0 to 48, so cell 55, which the first swap uses on a board of nine
    // columns, does not exist. The lookup has to refuse the step instead of reading past the
    // cells.
    BoardState small = BoardState::sized(7, 7);
    for (BoardCell& cell : small.cells) {
        cell.exists = true;
        // Blue and yellow alternate like a chessboard, so no two neighbours match.
        cell.mainPiece = PieceRecord{cell.row % 2 == cell.col % 2 ? FishBlue : FishYellow};
    }
    EXPECT_FALSE(LessonRules::openNext("Course_1", small, {}));
}

TEST(LessonTouchRect, CoversBothCellsFromTheLowerLeftCorner) {
    // These are cell centres, 42 being half of the 84 cell size. The rectangle starts half a cell
    // before the smaller centre on each axis and spans both cells, which makes it 168 by 84 side
    // by side and 84 by 168 stacked. The order of the two cells must not matter.
    const engine::Vec2 left{42, 42}, right{126, 42}, above{42, 126};
    EXPECT_EQ(LessonRules::touchRect(left, right, 84), engine::Rect(0, 0, 168, 84));
    EXPECT_EQ(LessonRules::touchRect(right, left, 84), engine::Rect(0, 0, 168, 84));
    EXPECT_EQ(LessonRules::touchRect(above, left, 84), engine::Rect(0, 0, 84, 168));
}

// Like DispatchCase, with the three flags that steer a prop lesson and the expected gift of a
// prop. No walls are needed.
struct PropCase {
    const char* name;
    int levelIndex;
    int courseStep;
    bool props2Pending;
    bool lessonPending;
    bool hasButton;
    CellPieces pieces;
    LessonAnswer answer;
    const char* key;
    int nextStep;
    bool giveProp;
};

class PropLessonTable : public testing::TestWithParam<PropCase> {};

TEST_P(PropLessonTable, ShowsTheStep) {
    const PropCase& c = GetParam();
    // The values fill LessonPlay by position, and three of them are bools in a row, so reordering
    // its fields would mix them up without a compile error.
    const LessonPlay play{c.levelIndex, c.courseStep, c.props2Pending, c.lessonPending, c.hasButton};
    const LessonDecision decision = LessonRules::dispatch(play, lessonBoard(c.pieces), {});
    EXPECT_EQ(decision.answer, c.answer);
    EXPECT_EQ(decision.step ? decision.step->key : "", c.key);
    EXPECT_EQ(decision.courseStep, c.nextStep);
    // The prop is handed out with the button step alone; the rows before and after it must not
    // give it again.
    EXPECT_EQ(decision.giveProp, c.giveProp);
}

// NetBarTaught answers ReRun: it shows nothing but moves the step to 1, and a second dispatch from
// there gives the NetButton row. The anchor needs no such round, since one dispatch takes it from
// 0 through its button step to 2. With the lesson no longer pending it stops at 1 and hints go on.
// The exchange step needs a piece in cell 47: a shark will do, but an emptied cell abandons the
// lesson with 127. The reset has nothing to aim at, so step 2 waits there without hints until step
// 3 explains it.
INSTANTIATE_TEST_SUITE_P(
    Steps, PropLessonTable,
    testing::Values(
        PropCase{"NetBar", 4, 0, true, true, true, {}, kShown, "Course_Props2", 1, false},
        PropCase{"NetBarTaught", 4, 0, false, true, true, {}, LessonAnswer::ReRun, "", 1, false},
        PropCase{"NetButton", 4, 1, false, true, true, {}, kShown, "Course_Props2_1", 2, true},
        PropCase{"NetTarget", 4, 2, false, false, true, {}, kShown, "Course_Props2_2", 3, false},
        PropCase{"NetExplained", 4, 3, false, false, true, {}, kShown, "Course_Props2_3", 4, false},
        PropCase{"NetOver", 4, 4, false, false, true, {}, kHints, "", 4, false},
        // The bar is taught on the Net's level only.
        PropCase{"AnchorStartsAtItsButton", 16, 0, true, true, true, {}, kShown, "Course_Props2_1", 2, true},
        PropCase{"AnchorTaught", 16, 0, true, false, true, {}, kHints, "", 1, false},
        PropCase{"AnchorWithoutButton", 16, 1, false, true, false, {}, kHints, "", 1, false},
        PropCase{"MagicTarget", 31, 2, false, false, true, {}, kShown, "Course_Props2_2", 3, false},
        PropCase{"ExchangeSwap", 46, 2, false, false, true, {}, kShown, "Course_Props2_4", 3, false},
        PropCase{"ExchangeMovesAShark", 46, 2, false, false, true, {{47, "Shark"}}, kShown, "Course_Props2_4", 3,
                 false},
        PropCase{"ExchangeWithAnEmptyCell", 46, 2, false, false, true, {{47, "_"}}, kHints, "", 127, false},
        PropCase{"ResetHasNoTarget", 61, 2, false, false, true, {}, kNoHints, "", 2, false},
        PropCase{"ResetExplained", 61, 3, false, false, true, {}, kShown, "Course_Props2_3", 4, false},
        PropCase{"ResetAbandoned", 61, 127, false, false, true, {}, kHints, "", 127, false}),
    [](const testing::TestParamInfo<PropCase>& info) { return std::string(info.param.name); });

// A prop lesson is looked up by level index, and propStep then fills the shared step with that
// lesson's prop and cell. The results are dereferenced directly, so these calls rely on levels and
// steps that have a lesson.
TEST(PropLessonSteps, NameTheirPropCellAndGates) {
    const LessonStep button = *LessonRules::propStep(1, *LessonRules::propLesson(16));
    EXPECT_EQ(button.overlay, LessonOverlay::PropButton);
    EXPECT_EQ(button.touch, LessonTouch::Button);
    EXPECT_EQ(button.prop, Anchor);
    EXPECT_EQ(button.format, LessonFormat::PropName);

    const LessonStep target = *LessonRules::propStep(2, *LessonRules::propLesson(16));
    // The cell to tap is also the only hole, so the player can see the one place that accepts the
    // touch.
    EXPECT_EQ(target.tapCell, 58);
    EXPECT_EQ(target.holes, std::vector<int>{58});
    EXPECT_EQ(target.touch, LessonTouch::Cell);

    const LessonStep bar = *LessonRules::propStep(0, *LessonRules::propLesson(4));
    EXPECT_EQ(bar.overlay, LessonOverlay::PropBar);
    EXPECT_EQ(bar.close, LessonClose::Props2OverCheckAgain);

    EXPECT_EQ(LessonRules::propStep(3, *LessonRules::propLesson(61))->format, LessonFormat::PropNameAndIntro);
    // A level next to one with a prop lesson has none itself, so the lookup must come back empty.
    EXPECT_FALSE(LessonRules::propLesson(5));
}

// Each of the two end steps shows at exactly one course step and moves past it, 5 to 6 and 3 to 4,
// so asking again does not show it twice.
TEST(EndOfLevelLessons, ShowOnlyAtTheStepTheLessonReached) {
    EXPECT_EQ(LessonRules::endOfLevel(0, 5).step->key, "Course_10");
    EXPECT_EQ(LessonRules::endOfLevel(0, 5).courseStep, 6);
    EXPECT_EQ(LessonRules::endOfLevel(2, 3).step->key, "Course_18");
    EXPECT_EQ(LessonRules::endOfLevel(2, 3).courseStep, 4);
    // The pairs cover a lesson that has not got far enough, abandoned ones at 127, and levels with
    // no end step. In each of them the course step must come back unchanged.
    for (const auto& [level, step] : std::vector<std::pair<int, int>>{{0, 4}, {0, 127}, {2, 127}, {1, 3}, {4, 4}}) {
        const LessonDecision none = LessonRules::endOfLevel(level, step);
        EXPECT_EQ(none.answer, LessonAnswer::NothingShown) << level << " " << step;
        EXPECT_FALSE(none.step);
        EXPECT_EQ(none.courseStep, step);
    }
}

}  // namespace
