#pragma once
// The in-level lessons as rules: which step shows for a level, its lesson step and the board, what
// each step cuts out, says and lets through, and whether the swap a drag step forces would stay.
// Pure over the board and a small play record; the scene builds the overlays and runs the taps.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "level/rules/BoardState.h"
#include "model/CourseType.h"
#include "model/PropsType.h"

enum class LessonOverlay {
    Holes,        // dimmed except the hole cells
    Plain,        // dimmed all over
    Circles,      // dimmed except rings at the limit label and the target icons
    PropBar,      // dimmed except a band across the prop buttons
    PropButton,   // dimmed except the prop's button
};

enum class LessonTouch {
    Tap,      // any touch; its end runs the step's continuation
    Pair,     // only touches on the two drag cells reach the board
    Button,   // only the prop's button: it ends the step and gets the touch
    Cell,     // only the target cell: it ends the step and the armed prop gets the touch
};

// How a tap step that opens no further step closes.
enum class LessonClose {
    CheckAgain,             // the next move is offered again (its hints follow)
    Props2OverCheckAgain,   // the prop bar is marked as taught first
    ClearOver,              // the end of the level goes on into bonus time
};

// The guide's text takes the prop's name, or its name and then its description.
enum class LessonFormat { None, PropName, PropNameAndIntro };

// A cell's main piece must be of that kind and, where given, of that status.
struct LessonCellCheck {
    int cell = -1;
    std::optional<ElementType> kind;
    std::optional<int32_t> status;
};

struct LessonStep {
    std::string key;   // the guide's text key; it names the step
    LessonOverlay overlay = LessonOverlay::Holes;
    std::vector<int> holes;
    engine::Vec2 guide{0.5f, 0.5f};   // fractions of the screen's width and height
    bool mirrored = false;
    bool withContinue = false;
    LessonFormat format = LessonFormat::None;
    LessonTouch touch = LessonTouch::Tap;
    int dragFrom = -1;   // a drag step's finger and pair filter
    int dragTo = -1;
    int tapCell = -1;    // the tapping finger and the cell gate of the prop's target
    std::vector<LessonCellCheck> checks;
    std::string then;    // the step a tap opens; empty when the tap closes the lesson
    LessonClose close = LessonClose::CheckAgain;
    PropsType prop = None;   // the prop of a prop lesson step
};

// What one dispatch did.
enum class LessonAnswer {
    NothingShown,   // the hints follow
    Shown,          // a step shows: no hints for this move
    NoHints,        // nothing shows and no hints either
    ReRun,          // the whole check runs again at once and does the rest
};

struct LessonPlay {
    int levelIndex = 0;
    int courseStep = 0;
    bool props2Pending = false;    // the prop bar has not been taught yet
    bool lessonPending = false;    // the level's prop lesson has not been done yet
    bool hasPropButton = false;    // the level's prop has a button in the bar
};

struct LessonDecision {
    LessonAnswer answer = LessonAnswer::NothingShown;
    int courseStep = 0;               // the step after this call
    std::optional<LessonStep> step;   // the step to show
    bool giveProp = false;            // one item of the lesson's prop goes to the player first
};

// The prop a level's lesson teaches.
struct PropLesson {
    int levelIndex = 0;
    PropsType prop = None;
    CourseType course = NetCourse;
    int targetCell = -1;   // where the prop is used, −1 for none
};

class LessonRules {
public:
    static constexpr int kAbandoned = 127;

    // The prop lesson of a level index; nothing on a level without one.
    static std::optional<PropLesson> propLesson(int levelIndex);
    // A step of the three first levels and the end-of-level steps by its key; nothing for an
    // unknown key.
    static std::optional<LessonStep> step(const std::string& key);
    // Steps 0 to 3 of a prop lesson: the bar, the button, the target, the explanation. Nothing where
    // the lesson has no such step (the Reset lesson has no target).
    static std::optional<LessonStep> propStep(int courseStep, const PropLesson& lesson);

    // The lesson part of one offer of the next move, before the hints.
    static LessonDecision dispatch(const LessonPlay& play, const BoardState& board,
                                   const std::map<int, std::vector<int>>& barriers);
    // The step a tap opens, checked against the board; nothing when the check fails (the lesson
    // is then abandoned).
    static std::optional<LessonStep> openNext(const std::string& key, const BoardState& board,
                                              const std::map<int, std::vector<int>>& barriers);
    // The lesson shown when the level is won, before bonus time; nothing when there is none.
    static LessonDecision endOfLevel(int levelIndex, int courseStep);

    // The board holds what the step names, and the swap a drag step forces would stay.
    static bool boardAllows(const LessonStep& step, const BoardState& board,
                            const std::map<int, std::vector<int>>& barriers);
    // The swap of the two neighbouring cells stays: both pieces movable, no wall, and a special
    // pair or a run once exchanged. With the Exchange armed any two movable pieces stay.
    static bool swapStays(const BoardState& board, const std::map<int, std::vector<int>>& barriers, int a, int b,
                          bool exchangeArmed);
    // The rectangle a drag may end in: both cells of the pair, from the lower-left corner of the
    // left (or lower) one, in the coordinates of the two centres.
    static engine::Rect touchRect(const engine::Vec2& centreA, const engine::Vec2& centreB, float cellSide);
};
