// Choosing the lesson step of an offer of the next move, and the board checks every step makes.
#include "level/rules/LessonRules.h"

#include <array>
#include <cmath>

#include "level/rules/CellRules.h"
#include "level/rules/RunRules.h"
#include "level/rules/SwapCombinations.h"
#include "level/rules/TapRules.h"

namespace {

// The steps the offers of the next move show on the three first levels, by lesson step.
const std::vector<const char*>* scriptedLesson(int levelIndex) {
    // Only the steps that an offered move opens are listed. Those between them, such as Course_1
    // after Course_0, open through the `then` key of the tap step before.
    static const std::array<std::vector<const char*>, 3> kLessons = {{
        {"Course_0", "Course_2", "Course_5", "Course_7", "Course_8"},
        {"Course_11", "Course_12", "Course_14"},
        {"Course_15", "Course_16", "Course_17"},
    }};
    return levelIndex >= 0 && levelIndex < static_cast<int>(kLessons.size()) ? &kLessons[levelIndex] : nullptr;
}

// Existence is tested before the cell is read, since a check may name a cell the board lacks. An
// empty cell fails, while an unset kind or status accepts any value: Course_17 asks for two
// starfish of whatever colour.
bool cellHolds(const BoardState& board, const LessonCellCheck& check) {
    if (!board.exists(check.cell)) return false;
    const std::optional<PieceRecord>& piece = board.cells[check.cell].mainPiece;
    if (!piece) return false;
    if (check.kind && piece->kind != *check.kind) return false;
    return !check.status || piece->status == *check.status;
}

// `courseStep` is the value to continue from, one past the step being shown, not the step itself.
LessonDecision shown(int courseStep, LessonStep step) {
    return {LessonAnswer::Shown, courseStep, std::move(step), false};
}

// A shown step, or the lesson abandoned when the board does not hold what it needs.
LessonDecision shownIfAllowed(int nextStep, LessonStep step, const BoardState& board,
                              const std::map<int, std::vector<int>>& barriers) {
    // The check must read the step before it is moved into the decision. kAbandoned lies beyond
    // every lesson's steps, so once stored it matches none of them and the rest of the lesson
    // stays closed.
    if (!LessonRules::boardAllows(step, board, barriers))
        return {LessonAnswer::NothingShown, LessonRules::kAbandoned, std::nullopt, false};
    return shown(nextStep, std::move(step));
}

LessonDecision propDispatch(const LessonPlay& play, const PropLesson& lesson, const BoardState& board,
                            const std::map<int, std::vector<int>>& barriers) {
    // Only the first prop level introduces the bar.
    const int step = play.courseStep == 0 && play.levelIndex != 4 ? 1 : play.courseStep;
    // Carries the adjusted step, so a later prop level leaves here with step 1 even when nothing
    // shows.
    LessonDecision nothing{LessonAnswer::NothingShown, step, std::nullopt, false};
    switch (step) {
    case 0:
        // With the bar already taught, step 1 is handed back and the repeated check lands on the
        // button case.
        if (!play.props2Pending) return {LessonAnswer::ReRun, 1, std::nullopt, false};
        // Dereferencing is sound for steps 0, 1 and 3, which propStep fills for any lesson; only
        // step 2 can come back empty and is tested first.
        return shown(1, *LessonRules::propStep(0, lesson));
    case 1: {
        // The step stays at 1, so a later offer can still show the button once both conditions
        // hold.
        if (!play.lessonPending || !play.hasPropButton) return nothing;
        LessonDecision decision = shown(2, *LessonRules::propStep(1, lesson));
        decision.giveProp = true;
        return decision;
    }
    case 2: {
        std::optional<LessonStep> target = LessonRules::propStep(2, lesson);
        // The step stays at 2: this function alone does not move such a lesson on to its
        // explanation.
        if (!target) return {LessonAnswer::NoHints, step, std::nullopt, false};
        return shownIfAllowed(3, std::move(*target), board, barriers);
    }
    case 3:
        return shown(4, *LessonRules::propStep(3, lesson));
    default:
        return nothing;
    }
}

}  // namespace

LessonDecision LessonRules::dispatch(const LessonPlay& play, const BoardState& board,
                                     const std::map<int, std::vector<int>>& barriers) {
    // Prop lessons and scripted lessons cover different level indexes, so a level takes one path
    // at most. A level with neither keeps its step and leaves the move to the hints.
    if (std::optional<PropLesson> lesson = propLesson(play.levelIndex))
        return propDispatch(play, *lesson, board, barriers);
    const std::vector<const char*>* keys = scriptedLesson(play.levelIndex);
    if (!keys) return {LessonAnswer::NothingShown, play.courseStep, std::nullopt, false};
    // The range test also turns away kAbandoned. Each listed key must exist among the scripted
    // steps, because the result of step() is dereferenced unchecked. Level index 1 at step 0 shows
    // Course_11 and continues from 1.
    if (play.courseStep >= 0 && play.courseStep < static_cast<int>(keys->size()))
        return shownIfAllowed(play.courseStep + 1, *step((*keys)[play.courseStep]), board, barriers);
    // The first and the third level give no hints once their lessons are over or abandoned.
    const bool hintsAfter = play.levelIndex == 1;
    return {hintsAfter ? LessonAnswer::NothingShown : LessonAnswer::NoHints, play.courseStep, std::nullopt, false};
}

std::optional<LessonStep> LessonRules::openNext(const std::string& key, const BoardState& board,
                                                const std::map<int, std::vector<int>>& barriers) {
    std::optional<LessonStep> next = step(key);
    if (!next || !boardAllows(*next, board, barriers)) return std::nullopt;
    return next;
}

LessonDecision LessonRules::endOfLevel(int levelIndex, int courseStep) {
    // Step 5 is the length of this level's list, and 3 that of level index 2 below, so the closing
    // step shows only after all listed steps were shown. An abandoned lesson holds 127 and gets
    // none; moving on to 6 or 4 prevents a second showing.
    if (levelIndex == 0 && courseStep == 5) return shown(6, *step("Course_10"));
    if (levelIndex == 2 && courseStep == 3) return shown(4, *step("Course_18"));
    return {LessonAnswer::NothingShown, courseStep, std::nullopt, false};
}

bool LessonRules::boardAllows(const LessonStep& step, const BoardState& board,
                              const std::map<int, std::vector<int>>& barriers) {
    for (const LessonCellCheck& check : step.checks)
        if (!cellHolds(board, check)) return false;
    // A target cell off the board would leave the player nothing to tap.
    if (step.touch == LessonTouch::Cell) return board.exists(step.tapCell);
    if (step.touch != LessonTouch::Pair) return true;
    // An Exchange step is judged by the looser rule of the armed prop. Tap and button steps have
    // returned already, needing only their cell checks.
    return swapStays(board, barriers, step.dragFrom, step.dragTo, step.prop == Exchange);
}

bool LessonRules::swapStays(const BoardState& board, const std::map<int, std::vector<int>>& barriers, int a, int b,
                            bool exchangeArmed) {
    // The existence tests come first because both numbers index the cells below.
    if (!board.exists(a) || !board.exists(b) || !TapRules::areSideNeighbours(a, b, board.columns)) return false;
    const BoardCell& first = board.cells[a];
    const BoardCell& second = board.cells[b];
    if (!first.mainPiece || !second.mainPiece) return false;
    if (!CellRules::isEnabled(first, exchangeArmed) || !CellRules::isEnabled(second, exchangeArmed)) return false;
    // The armed Exchange keeps every swap it may make.
    if (exchangeArmed) return true;
    // Walls are looked at only after the armed Exchange has returned, so they do not stop it.
    if (!CellRules::isCanSwap(barriers, a, b)) return false;
    // A special pair needs no run, which spares the board copy below.
    if (SwapCombinations::combination(*first.mainPiece, *second.mainPiece) != SwapCombination::None) return true;
    // The trial runs on a copy, as the caller's board must stay as it is. Only the main pieces
    // change places; whatever else a cell holds stays put.
    BoardState swapped = board;
    std::swap(swapped.cells[a].mainPiece, swapped.cells[b].mainPiece);
    return !RunRules::findRuns(swapped).empty();
}

engine::Rect LessonRules::touchRect(const engine::Vec2& centreA, const engine::Vec2& centreB, float cellSide) {
    const float half = cellSide / 2;
    // Half a cell of tolerance tells a row from a column without comparing floats for equality.
    // Centres (50, 50) and (150, 50) with side 100 give a rectangle at (0, 0), 200 wide and 100
    // high, in either argument order.
    if (std::fabs(centreA.y - centreB.y) < half) {
        const engine::Vec2& left = centreA.x < centreB.x ? centreA : centreB;
        return {left.x - half, left.y - half, 2 * cellSide, cellSide};
    }
    const engine::Vec2& lower = centreA.y < centreB.y ? centreA : centreB;
    return {lower.x - half, lower.y - half, cellSide, 2 * cellSide};
}
