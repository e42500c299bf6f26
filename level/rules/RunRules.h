#pragma once
// Runs of three or more: finding them on the board, joining crossing runs, and for each run what
// it does: the special it makes or fires, the hedgehogs it merges, the cells it marks and their
// base score. Pure over the board; the marking's steps tell the scene what to show.
#include <optional>
#include <string>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/SpecialRules.h"
#include "model/TaskType.h"

enum RunKind : int { RunHorizontal = 0, RunVertical = 1, RunCrossed = 2 };

// Horizontal runs read left to right, vertical bottom to top; a crossed run holds the crossing
// cell first, then the vertical run's other cells, then the horizontal run's.
struct FoundRuns {
    std::vector<std::vector<int>> horizontal;
    std::vector<std::vector<int>> vertical;
    std::vector<std::vector<int>> crossed;

    bool empty() const { return horizontal.empty() && vertical.empty() && crossed.empty(); }
};

// What one run did.
struct RunPlan {
    bool hedgehog = false;
    bool blocked = false;        // a sad or paralysed fish in it: no special
    bool sad = false;
    bool holdsSpecial = false;   // a line, starfish or bomb fish in it
    int specialCell = -1;
    int baseScore = 15;
    int32_t made = Normal;       // the special it makes at specialCell, Normal for none
    std::vector<int32_t> fired;  // the specials it fires at specialCell instead, in order
    std::optional<TaskType> task;
    std::vector<int> marked;     // cells newly marked by the run and its specials, ascending
};

class RunRules {
public:
    static constexpr int kMinRun = 3;

    // Whether `cell` continues a run that `first` starts: on the board with a piece of the same
    // kind, no closed door, and a colour fish neither starfish nor frozen, or a hedgehog of the
    // same stage.
    static bool joins(const BoardState& board, const PieceRecord& first, int cell);
    // Walks right (or up) from `start` while cells join, appending them to `run` and `visited`;
    // nothing when `start` is already visited.
    static void findClearBlocks(const BoardState& board, bool horizontal, int start, std::vector<int>& visited,
                                std::vector<int>& run);
    // Every run of three or more, crossing runs joined (each horizontal run with the first
    // vertical run holding its earliest crossing cell).
    static FoundRuns findRuns(const BoardState& board);

    // Where a run's special goes: the crossing of a crossed run, else a or b when the run holds
    // it, else its middle cell (len / 2).
    static int specialCell(const std::vector<int>& run, int kind, int a, int b);
    // The runs of one kind in order; a and b are the swapped cells (−1 after a fall).
    static std::vector<RunPlan> clearingBlocks(ClearMarking& marking, const std::vector<std::vector<int>>& runs,
                                               int kind, int a, int b);
    static RunPlan clearingBlock(ClearMarking& marking, const std::vector<int>& run, int kind, int a, int b);

    // "combo_0" … "combo_7" by the clear steps already made in this move.
    static std::string comboSound(int comboCount);
};
