/*
 * Finds runs of matching pieces and turns each into marks and a plan. findRuns walks the board
 * across and up, then joins a horizontal run and a vertical run that share a cell into a crossed
 * one with the shared cell in front, where specialCell expects it. clearingBlock settles one run:
 * it writes its changes to the shared ClearMarking and returns what the run makes, fires and
 * scores. Runs are settled one after another on the same marking, so a later run sees the cells
 * that earlier ones marked.
 */
#include <algorithm>

#include "level/PieceKinds.h"
#include "level/RunRules.h"

namespace {

bool hasClosedDoor(const BoardCell& cell) {
    return std::any_of(cell.overlays.begin(), cell.overlays.end(),
                       [](const PieceRecord& overlay) { return overlay.kind == Door && overlay.status == 0; });
}

bool contains(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

struct Shape {
    int32_t special = Normal;
    int baseScore = 15;
    std::optional<TaskType> task;
    bool bigCross = false;   // blast and sweep at once, no piece
};

// The table of run shapes for a run that is not blocked and holds no special.
Shape shapeOf(int kind, size_t length) {
    if (length <= 3) return {};
    // The shared cell counts once, so three across and three up make 5 and give a bomb, while four
    // and four, or three and five, make 7 and give the big cross.
    if (kind == RunCrossed) {
        if (length >= 7) return {Normal, 15, std::nullopt, true};
        return {Bomb, 40, BombTask, false};
    }
    if (length >= 5) return {Starfish, 50, MagicTask, false};
    // The line special is named crosswise to its run: a horizontal run gives LineV, a vertical one
    // LineH.
    return {kind == RunHorizontal ? LineV : LineH, 30, LineTask, false};
}

void fireAt(ClearMarking& marking, int32_t special, int cell) {
    if (special == Bomb) marking.superBombWillClear(cell, 2);
    else marking.specialWillClear(special, cell);
}

}  // namespace

// Colour fish match by kind alone, so line and bomb fish join a plain run; hedgehogs must also
// share the stage. Any other kind fails even against itself, which leaves a walk started on it
// with an empty run.
bool RunRules::joins(const BoardState& board, const PieceRecord& first, int cell) {
    if (!board.exists(cell) || !board.cells[cell].mainPiece) return false;
    const PieceRecord& piece = *board.cells[cell].mainPiece;
    if (piece.kind != first.kind || hasClosedDoor(board.cells[cell])) return false;
    if (PieceKinds::isFish(piece.kind)) return piece.status != Starfish && piece.status != Frozen;
    return piece.kind == Hedgehog && piece.status == first.status;
}

namespace {

// The walk of findClearBlocks, over any record of the cells already visited.
template <typename Visited, typename Visit>
void walkRun(const BoardState& board, bool horizontal, int start, Visited visited, Visit visit, std::vector<int>& run) {
    // visited is asked only about the start. That keeps a run of five, already walked from its
    // first cell, from being reported again as a run of four and of three.
    if (!board.onGrid(start) || visited(start) || !board.cells[start].mainPiece) return;
    const PieceRecord& first = *board.cells[start].mainPiece;
    int row = start / board.columns;
    int col = start % board.columns;
    while (board.onGrid(row, col)) {
        const int cell = board.indexOf(row, col);
        if (!RunRules::joins(board, first, cell)) break;
        run.push_back(cell);
        visit(cell);
        (horizontal ? col : row) += 1;
    }
}

// A walk over a mark per cell, for the whole board's search.
void walkRun(const BoardState& board, bool horizontal, int start, std::vector<char>& marks, std::vector<int>& run) {
    walkRun(
        board, horizontal, start, [&marks](int cell) { return marks[static_cast<size_t>(cell)] != 0; },
        [&marks](int cell) { marks[static_cast<size_t>(cell)] = 1; }, run);
}

}  // namespace

void RunRules::findClearBlocks(const BoardState& board, bool horizontal, int start, std::vector<int>& visited,
                               std::vector<int>& run) {
    walkRun(
        board, horizontal, start, [&visited](int cell) { return contains(visited, cell); },
        [&visited](int cell) { visited.push_back(cell); }, run);
}

FoundRuns RunRules::findRuns(const BoardState& board) {
    FoundRuns found;
    // Each direction has its own marks, because a cell may stand in a run across and in one up;
    // shared marks would hide the crossings.
    std::vector<char> visitedAcross(board.cells.size(), 0);
    std::vector<char> visitedUp(board.cells.size(), 0);
    std::vector<int> run;
    for (const BoardCell& cell : board.cells) {
        // At most two cells remain from a start in the last two columns. Walks from further left
        // still reach them.
        if (cell.col < board.columns - 2) {
            run.clear();
            walkRun(board, true, cell.index, visitedAcross, run);
            if (run.size() >= kMinRun) found.horizontal.push_back(run);
        }
        if (cell.row < board.rows - 2) {
            run.clear();
            walkRun(board, false, cell.index, visitedUp, run);
            if (run.size() >= kMinRun) found.vertical.push_back(run);
        }
    }

    std::vector<std::vector<int>> horizontal;
    for (const std::vector<int>& across : found.horizontal) {
        auto up = found.vertical.end();
        int crossing = -1;
        // The first cell from the left that lies in a vertical run decides. That vertical run is
        // then used up, so it joins one horizontal run at most, and a second one crossing the same
        // row run stays in found.vertical.
        for (const int cell : across) {
            up = std::find_if(found.vertical.begin(), found.vertical.end(),
                              [cell](const std::vector<int>& run) { return contains(run, cell); });
            if (up != found.vertical.end()) {
                crossing = cell;
                break;
            }
        }
        if (crossing < 0) {
            horizontal.push_back(across);
            continue;
        }
        // Across {10, 11, 12} and up {12, 21, 30} become {12, 21, 30, 10, 11}.
        std::vector<int> crossed{crossing};
        for (const int cell : *up)
            if (cell != crossing) crossed.push_back(cell);
        for (const int cell : across)
            if (cell != crossing) crossed.push_back(cell);
        found.crossed.push_back(std::move(crossed));
        found.vertical.erase(up);
    }
    found.horizontal = std::move(horizontal);
    return found;
}

int RunRules::specialCell(const std::vector<int>& run, int kind, int a, int b) {
    if (run.empty()) return -1;
    if (kind == RunCrossed) return run.front();
    if (a >= 0 && contains(run, a)) return a;
    if (b >= 0 && contains(run, b)) return b;
    // For an even length this is the later of the two middle cells: {3, 4, 5, 6} gives 5.
    return run[run.size() / 2];
}

// Each cell of the run must still hold its piece, as the first loop reads it unchecked. The order
// matters: the flags from that loop decide the rest, and a hedgehog run returns before anything is
// marked for clearing.
RunPlan RunRules::clearingBlock(ClearMarking& marking, const std::vector<int>& run, int kind, int a, int b) {
    RunPlan plan;
    const BoardState& board = marking.board();
    for (const int cell : run) {
        const PieceRecord& piece = *board.cells[cell].mainPiece;
        if (piece.kind == Hedgehog) {
            plan.hedgehog = true;
            // joins never mixes hedgehogs with fish, so one hedgehog settles the run and the fish
            // flags are not needed.
            break;
        }
        if (piece.status == Paralysis) plan.blocked = true;
        if (piece.status == Sad) plan.blocked = plan.sad = true;
        if (ClearMarking::isSpecial(piece.status)) plan.holdsSpecial = true;
    }
    // One sad fish makes the plain ones in its run sad too; fish with any other status keep it. A
    // sad run is also blocked, so it makes and fires nothing.
    if (plan.sad) {
        for (const int cell : run)
            if (board.cells[cell].mainPiece->status == Normal) marking.changeStatus(cell, Sad);
    }
    plan.specialCell = specialCell(run, kind, a, b);
    const int c = plan.specialCell;

    if (plan.hedgehog) {
        mark::HedgehogMerge merge{c, {}, false};
        for (const int cell : run) {
            if (cell == c) continue;
            merge.movers.push_back(cell);
            marking.emptyCell(cell);
        }
        const int32_t stage = board.cells[c].mainPiece->status;
        // Stages 0 and 1 grow by one. From stage 2 on the status stays, though the other hedgehogs
        // are still taken off their cells and recorded as movers.
        merge.grows = stage < 2;
        // The merge shows the growth itself, with its animation, once the others have arrived.
        if (merge.grows) marking.changeStatus(c, stage + 1, false);
        marking.record(std::move(merge));
        return plan;
    }

    // A copy, since the calls below add to the set; the difference at the end tells which cells
    // this run brought in.
    const std::set<int> before = marking.marks().willClearCells;
    for (const int cell : run) marking.checkWillClear(cell);

    const Shape shape = shapeOf(kind, run.size());
    // This score stands for runs of three, blocked runs and runs that fire; a newly made special
    // replaces it with its shape's own.
    plan.baseScore = plan.holdsSpecial ? 20 : 15;
    if (!plan.blocked && run.size() > 3) {
        if (plan.holdsSpecial) {
            // A special standing in the run fires what the run would have made instead.
            if (shape.bigCross) plan.fired = {Bomb, Starfish};
            else plan.fired = {shape.special};
        } else if (shape.bigCross) {
            plan.fired = {Bomb, Starfish};
        } else {
            plan.made = shape.special;
            plan.baseScore = shape.baseScore;
            plan.task = shape.task;
        }
        // Firing comes before the cells are compared with the copy, so those it marks count
        // towards this run and take its score.
        for (const int32_t special : plan.fired) fireAt(marking, special, c);
    }
    if (plan.made != Normal) {
        const std::optional<PieceRecord>& piece = board.cells[c].mainPiece;
        if (piece) marking.record(mark::NewSpecial{c, piece->kind, plan.made});
        // The task can be read unchecked because shapeOf names one with every special other than
        // Normal.
        marking.record(mark::TaskDone{*plan.task});
    }

    PassMarks& marks = marking.marks();
    for (const int cell : marks.willClearCells) {
        // Cells marked earlier keep the score and target flag they already have.
        if (before.count(cell)) continue;
        plan.marked.push_back(cell);
        marks.cellScores[cell] = plan.baseScore;
        marks.noTargetCells[cell] = plan.blocked && !plan.holdsSpecial;
    }
    return plan;
}

std::vector<RunPlan> RunRules::clearingBlocks(ClearMarking& marking, const std::vector<std::vector<int>>& runs,
                                              int kind, int a, int b) {
    std::vector<RunPlan> plans;
    for (const std::vector<int>& run : runs) plans.push_back(clearingBlock(marking, run, kind, a, b));
    return plans;
}

std::string RunRules::comboSound(int comboCount) {
    // The remainder of a negative number is negative in C++, so 8 is added before the second one:
    // -1 gives 7, 8 gives 0 and 11 gives 3.
    return "combo_" + std::to_string(((comboCount % 8) + 8) % 8);
}
