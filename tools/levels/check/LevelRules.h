#pragma once
// The content rules one document keeps on its own: its size, kind, limit, scores, refill, booster,
// targets, boss and the mechanisms on its board; the training maps' and lesson boards' own rules.
// The rules that compare documents with each other are in ChartRules.h.
#include <optional>
#include <string>

#include "map/MapSlots.h"
#include "tools/levels/check/CheckedLevel.h"
#include "tools/levels/check/Violation.h"

namespace content_rules {

constexpr int kLevelCount = 800;
constexpr int kTrainingCount = 22;
constexpr int kMaxSide = 9;   // nine columns exactly fill the board area
constexpr float kCellSide = 84;
// The fewest new pieces a move brings (measured by the simulator), and the seconds a time level
// counts as one move: together they bound what the refill can make.
constexpr double kRefillsPerMove = 9.5;
constexpr double kSecondsPerMove = 4;

// The kind the chart gives level N (1-based): the level slot whose levelsBefore is N − 1.
MapNodeKind chartKind(int levelNumber);

// Levels with a lesson (levels 1-3 and those of the prop lessons), and those of them whose
// lessons check cells, which are literal boards.
bool isLessonLevel(int levelNumber);
bool hasLessonCells(int levelNumber);

// Shared by levels and training maps: "Score" holds three strictly ascending positive scores; the
// board fits the board area; the board building makes cells and finds colours for them.
bool threeAscendingScores(const CheckedLevel& level);
bool fitsBoardArea(const CheckedLevel& level);
bool boardBuilds(const CheckedLevel& level);

// Every rule of a level document but the chart-wide ones.
Violations checkLevel(const CheckedLevel& level, int levelNumber);
// The rules of the board's mechanisms (snail ways, conveyors, channels, eels, 2 × 2 pieces,
// butterflies, pearls); part of checkLevel.
void checkMechanisms(const CheckedLevel& level, const std::string& where, Violations& out);
// What the board's rules can deliver: the hedgehog target within what the board and refill can
// grow, pearls that reach a collector, channels carrying down, every cell fed by the fall from the
// refill, growing creatures below the top two rows; part of checkLevel.
void checkReach(const CheckedLevel& level, const std::string& where, Violations& out);
// The rules of a lesson board: part of checkLevel on those levels.
void checkLessonBoard(const CheckedLevel& level, int levelNumber, Violations& out);
// A training map: only "Element" and "Score", 5-6 colours, three scores, a board that builds.
Violations checkTraining(const CheckedLevel& level, int mapNumber);

}  // namespace content_rules
