#pragma once
// Marking the cells of one clear pass: single cells, the specials that fire when their cell is
// marked (row, column, colour sweep, bomb blast) and the cells those reach. Pure over a copy of
// the board: every change it makes to a piece and every effect the scene must play is written,
// in order, as a step for the scene to apply.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "level/rules/BoardState.h"
#include "model/TaskType.h"

// The working sets of one pass that the marking reads and fills.
struct PassMarks {
    std::set<int> willClearCells;
    std::map<int, int> cellScores;       // base score of a marked cell; none = 20
    std::map<int, bool> noTargetCells;   // marked cells that do not count toward the targets
    std::set<ElementType> sweptColours;  // Random stands for all colours

    bool operator==(const PassMarks&) const = default;
};

namespace mark {
// A piece takes a status without animation (a sad run spreading, a special reaching a fish).
struct StatusChange {
    int cell{};
    int32_t status{};
    bool operator==(const StatusChange&) const = default;
};
// A seagrass overlay of the cell is removed and counts.
struct SeaGrassRemoved {
    int cell{};
    int32_t overlayId{};
    bool operator==(const SeaGrassRemoved&) const = default;
};
struct LineEffect {
    int cell{};
    bool column{};
    bool operator==(const LineEffect&) const = default;
};
// The swept fish fly into the sweeping cell, whose piece grows and fades (a starfish) or hides.
struct Sweep {
    int cell{};
    std::vector<int> fish;
    bool centreIsStarfish{};
    bool operator==(const Sweep&) const = default;
};
struct BombBlast {
    int cell{};
    bool operator==(const BombBlast&) const = default;
};
struct Sound {
    std::string name;
    bool operator==(const Sound&) const = default;
};
// The other hedgehogs of a run slide into `cell`; the one there grows when `grows`.
struct HedgehogMerge {
    int cell{};
    std::vector<int> movers;
    bool grows{};
    bool operator==(const HedgehogMerge&) const = default;
};
// A new special waits hidden at its cell until the pass places it.
struct NewSpecial {
    int cell{};
    ElementType type{};
    int32_t status{};
    bool operator==(const NewSpecial&) const = default;
};
struct TaskDone {
    TaskType task{};
    bool operator==(const TaskDone&) const = default;
};
}  // namespace mark

using MarkStep = std::variant<mark::StatusChange, mark::SeaGrassRemoved, mark::LineEffect, mark::Sweep,
                              mark::BombBlast, mark::Sound, mark::HedgehogMerge, mark::NewSpecial, mark::TaskDone>;

class ClearMarking {
public:
    ClearMarking(BoardState board, PassMarks marks) : state(std::move(board)), passMarks(std::move(marks)) {}

    // Marks a cell once; a special standing there (status 1-4) fires after it is marked, so no
    // special fires twice in a pass.
    void checkWillClear(int cell);
    // Seagrass of the cell goes; a colour fish in a state (sad, colourful, frozen, paralysed)
    // turns plain so that it leaves like one.
    void readyForFishClear(int cell);
    // 1 row, 2 column, 3 colour sweep (`partner` is the other piece of a swapped pair), 4 bomb;
    // any other kind does nothing.
    void specialWillClear(int kind, int cell, const std::optional<PieceRecord>& partner = std::nullopt);
    // The diamond of that radius around the cell, clipped to the board, in visiting order.
    void superBombWillClear(int cell, int radius);

    // The statuses that fire: LineH, LineV, Starfish, Bomb.
    static constexpr bool isSpecial(int32_t status) { return status >= LineH && status <= Bomb; }
    // The cells of a blast: row offsets 0 … radius, the row above before the row below, each row
    // from the centre column outwards, right before left.
    static std::vector<int> diamond(const BoardState& board, int cell, int radius);

    // A status change of the marking's own (sad spreading, hedgehog growth), written as a step
    // unless another step shows it.
    void changeStatus(int cell, int32_t status, bool recorded = true);
    void emptyCell(int cell);
    template <typename Step>
    void record(Step step) {
        changes.emplace_back(std::in_place_type<Step>, std::move(step));
    }

    const BoardState& board() const { return state; }
    PassMarks& marks() { return passMarks; }
    const PassMarks& marks() const { return passMarks; }
    const std::vector<MarkStep>& steps() const { return changes; }

private:
    const PieceRecord* pieceAt(int cell) const;
    void lineClear(int cell, bool column);
    void colourSweep(int cell, const std::optional<PieceRecord>& partner);

    BoardState state;
    PassMarks passMarks;
    std::vector<MarkStep> changes;
};
