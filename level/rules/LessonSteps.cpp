// The lesson steps: the scripted lessons of the first three levels, their end-of-level steps and
// the prop lessons. The cells assume the boards those level files ship.
#include <array>

#include "level/rules/LessonRules.h"

namespace {

constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kPropGuide{0.5f, 0.3f};

// Leaves the status open, so a piece of the right kind passes whatever its status; special() pins
// both.
LessonCellCheck fish(int cell, ElementType kind) { return {cell, kind, std::nullopt}; }
LessonCellCheck special(int cell, ElementType kind, int32_t status) { return {cell, kind, status}; }

// The touch stays at its default, Tap. `close` matters only when `then` is empty, since otherwise
// the tap opens another step.
LessonStep tapStep(const char* key, LessonOverlay overlay, std::vector<int> holes, engine::Vec2 guide,
                   bool mirrored, const char* then, LessonClose close = LessonClose::CheckAgain) {
    LessonStep step;
    step.key = key;
    step.overlay = overlay;
    step.holes = std::move(holes);
    step.guide = guide;
    step.mirrored = mirrored;
    step.withContinue = true;
    step.then = then;
    step.close = close;
    return step;
}

// The overlay stays at Holes and there is no continue. `holes` should include both `from` and
// `to`, as every call here does, or the finger would move over dimmed cells. The two must be side
// neighbours, or swapStays rejects the step and it never shows.
LessonStep dragStep(const char* key, std::vector<int> holes, int from, int to, engine::Vec2 guide, bool mirrored) {
    LessonStep step;
    step.key = key;
    step.holes = std::move(holes);
    step.guide = guide;
    step.mirrored = mirrored;
    step.touch = LessonTouch::Pair;
    step.dragFrom = from;
    step.dragTo = to;
    return step;
}

// Adds to what boardAllows tests anyway: a drag step without checks must still pass swapStays.
LessonStep checked(LessonStep step, std::vector<LessonCellCheck> checks) {
    step.checks = std::move(checks);
    return step;
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<LessonStep>& scriptedSteps() {
    using enum LessonOverlay;
    // Cells count from the bottom row, row × 9 + column on these boards. Course_4 drags 11 (row 1,
    // column 2) down to 2 (row 0), where the green fish joins 0, 1 and 3 in a run of four;
    // Course_5 then expects the LineV fish at 2. Course_7 completes 8, 17, 26, 35 and 44, five in
    // column 8, and Course_8 expects the starfish at 8. Moving a cell in one step therefore means
    // adjusting the checks of the steps after it.
    static const std::vector<LessonStep> kSteps = {
        // Level index 0: the limit and the targets, then a run, a column fish, a starfish.
        tapStep("Course_0", Circles, {}, {0.5f, 0.8f}, false, "Course_1"),
        dragStep("Course_1", {55, 56, 47, 38}, 55, 56, {0.5f, kThird}, false),
        tapStep("Course_2", Plain, {}, kCentre, false, "Course_3"),
        tapStep("Course_3", Holes, {29, 38, 55, 57}, {0.5f, 0.3f}, false, "Course_4"),
        checked(dragStep("Course_4", {11, 2, 0, 1, 3}, 11, 2, kCentre, false),
                {fish(11, FishGreen), fish(2, FishRed), fish(0, FishGreen), fish(1, FishGreen), fish(3, FishGreen)}),
        checked(tapStep("Course_5", Holes, {2}, kCentre, false, "Course_6"), {special(2, FishGreen, LineV)}),
        checked(dragStep("Course_6", {10, 1, 2, 3}, 10, 1, kCentre, false),
                {fish(10, FishGreen), fish(1, FishWhite), fish(2, FishGreen), fish(3, FishGreen)}),
        checked(dragStep("Course_7", {26, 25, 8, 17, 35, 44}, 25, 26, {0.5f, kTwoThirds}, true),
                {fish(25, FishGreen), fish(26, FishWhite), fish(8, FishGreen), fish(17, FishGreen),
                 fish(35, FishGreen), fish(44, FishGreen)}),
        checked(tapStep("Course_8", Holes, {8}, kCentre, true, "Course_9"), {special(8, FishGreen, Starfish)}),
        dragStep("Course_9", {7, 8}, 8, 7, kCentre, true),
        tapStep("Course_10", Circles, {}, {0.5f, 0.8f}, false, "", LessonClose::ClearOver),
        // Level index 1: a bomb, then firing it. The guide of the bomb stands above the board's
        // middle, where the bomb and its run lie.
        dragStep("Course_11", {40, 39, 37, 38, 48, 57}, 40, 39, {0.5f, kThird}, false),
        checked(tapStep("Course_12", Holes, {39}, {0.5f, kTwoThirds}, false, "Course_13"), {special(39, FishRed, Bomb)}),
        checked(dragStep("Course_13", {39, 30, 28, 29}, 39, 30, {0.5f, kTwoThirds}, false),
                {fish(39, FishRed), fish(30, FishGreen), fish(28, FishRed), fish(29, FishRed)}),
        tapStep("Course_14", Plain, {}, kCentre, false, ""),
        // Level index 2: a starfish, another, then the two together.
        dragStep("Course_15", {42, 41, 23, 32, 50, 59}, 42, 41, {0.5f, 0.25f}, true),
        checked(dragStep("Course_16", {24, 15, 13, 14, 16, 17}, 24, 15, kCentre, true),
                {fish(24, FishYellow), fish(15, FishWhite), fish(13, FishYellow), fish(14, FishYellow),
                 fish(16, FishYellow), fish(17, FishYellow)}),
        checked(dragStep("Course_17", {14, 15}, 14, 15, kCentre, true),
                {{14, std::nullopt, Starfish}, {15, std::nullopt, Starfish}}),
        tapStep("Course_18", Plain, {}, kCentre, false, "", LessonClose::ClearOver),
    };
    return kSteps;
}

}  // namespace

std::optional<PropLesson> LessonRules::propLesson(int levelIndex) {
    // Exchange has no target cell because it drags a pair; Reset has none at all. Index 4, the
    // first entry, is also written out in propDispatch, which starts other prop levels past the
    // bar step, so the two must change together.
    static constexpr std::array<PropLesson, 5> kLessons = {{
        {4, Net, NetCourse, 39},
        {16, Anchor, AnchorCourse, 58},
        {31, Magic, MagicCourse, 50},
        {46, Exchange, ExchangeCourse, -1},
        {61, Reset, ResetCourse, -1},
    }};
    for (const PropLesson& lesson : kLessons)
        if (lesson.levelIndex == levelIndex) return lesson;
    return std::nullopt;
}

std::optional<LessonStep> LessonRules::step(const std::string& key) {
    // Returns a copy, so callers may move from it without harming the shared list. The first match
    // wins, hence keys must stay unique.
    for (const LessonStep& step : scriptedSteps())
        if (step.key == key) return step;
    return std::nullopt;
}

std::optional<LessonStep> LessonRules::propStep(int courseStep, const PropLesson& lesson) {
    LessonStep step;
    step.prop = lesson.prop;
    step.guide = kPropGuide;
    switch (courseStep) {
    case 0:
        step = tapStep("Course_Props2", LessonOverlay::PropBar, {}, kPropGuide, false, "",
                       LessonClose::Props2OverCheckAgain);
        // tapStep builds a whole new step and overwrites the prop set above, so it is set again;
        // the same holds in the cases below that use a builder.
        step.prop = lesson.prop;
        return step;
    case 1:
        step.key = "Course_Props2_1";
        step.overlay = LessonOverlay::PropButton;
        step.format = LessonFormat::PropName;
        step.touch = LessonTouch::Button;
        return step;
    case 2:
        // Must precede the target test, since Exchange carries −1 there and would otherwise lose
        // its step. Holes 38, 47, 56 and 65 stand in one column, rows 4 to 7, and the piece from
        // 48 is dragged into that line from the side.
        if (lesson.prop == Exchange) {
            step = dragStep("Course_Props2_4", {47, 48, 38, 56, 65}, 47, 48, kPropGuide, false);
            // boardAllows reads this prop: without it the swap would be judged as an ordinary one,
            // needing a special pair or a run and no wall.
            step.prop = lesson.prop;
            return step;
        }
        // Reset ends here, and dispatch answers it with NoHints.
        if (lesson.targetCell < 0) return std::nullopt;
        step.key = "Course_Props2_2";
        step.holes = {lesson.targetCell};
        // boardAllows requires this cell to exist before the step may show; for the Net it is 39,
        // row 4, column 3 on nine columns.
        step.tapCell = lesson.targetCell;
        step.format = LessonFormat::PropName;
        step.touch = LessonTouch::Cell;
        return step;
    case 3:
        step = tapStep("Course_Props2_3", LessonOverlay::Plain, {}, kCentre, false, "");
        step.prop = lesson.prop;
        // Set after the builder, which leaves the format at None.
        step.format = LessonFormat::PropNameAndIntro;
        return step;
    default:
        return std::nullopt;
    }
}
