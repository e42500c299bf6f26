#pragma once
// What the clear pass does with each marked cell and with each new special waiting to be placed:
// decided from the cell as the pass finds it and the pass's sets; the scene applies it.
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "level/rules/BoardState.h"

enum class PassAction {
    Skip,       // no cell or no piece
    Hit,        // a piece that is not a colour fish takes a direct hit
    SeaGrass,   // the first seagrass over the fish goes (and counts); the fish stays
    Free,       // a paralysed fish is freed and stays
    Count,      // the fish is counted and leaves; its unmarked neighbours take an indirect hit
};

struct PassDecision {
    PassAction action = PassAction::Skip;
    int overlay = -1;              // SeaGrass: the index of that overlay in the cell's list
    int baseScore = 0;             // Count
    bool noTarget = false;         // Count: it does not count towards the targets
    std::vector<int> neighbours;   // Count: left, right, below, above, unmarked, on the grid

    bool operator==(const PassDecision&) const = default;
};

enum class SpecialPlacement {
    Skip,      // the cell is not on the board
    Drop,      // a piece that is not a colour fish took the cell
    Place,     // the special becomes the cell's piece (a fish still there leaves uncounted)
};

class ClearPassRules {
public:
    static constexpr int kDefaultScore = 20;

    // `here` is the marked cell as the pass finds it on a board of that size.
    static PassDecision decide(const BoardCell& here, int columns, int rows, const std::set<int>& willClearCells,
                               const std::map<int, int>& cellScores, const std::map<int, bool>& noTargetCells);
    static SpecialPlacement placement(const BoardCell& cell);
    // "create_hv", "create_bomb", "create_magic"; empty for other statuses.
    static std::string_view creationSound(int32_t status);
};
