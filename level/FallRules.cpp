/*
 * Settles a board after a clear: finished pieces leave, then passes over the cells move pieces
 * down, sideways or through channels and refill the top row until a pass changes nothing. Cell
 * indices run row by row from the bottom, so the cell below is the index minus the column count.
 * Fall owns the changing board and records a path for each piece that moves or is made; the
 * FallRules functions it asks only read the board. A slide to the side depends on
 * isNearbyCanForFull, which looks upward for a supply.
 */
#include "level/FallRules.h"

#include <algorithm>
#include <optional>
#include <set>

#include "level/CellRules.h"
#include "level/ClearEffectRules.h"
#include "level/PieceKinds.h"

namespace {

// The pointer leads into the cell's own overlays; moving the main piece leaves it valid.
const PieceRecord* channelOf(const BoardCell& cell, ChannelType end) {
    for (const PieceRecord& overlay : cell.overlays)
        if (overlay.kind == Channel && overlay.status == end) return &overlay;
    return nullptr;
}

// The other end of a channel group; none when the level gave the group no such end.
std::optional<int> channelEnd(const FallContext& context, int group, ChannelType end) {
    const auto ends = context.channels.find(group);
    if (ends == context.channels.end()) return std::nullopt;
    const auto found = ends->second.find(end);
    if (found == ends->second.end()) return std::nullopt;
    return found->second;
}

// The working state of one fall: the board as it changes and who moved where.
class Fall {
public:
    Fall(BoardState board, const FallContext& context, RefillState refill, RandomEngine& random)
        : context(context), random(random) {
        result.board = std::move(board);
        result.refill = refill;
        moverAt.assign(result.board.cells.size(), -1);
        // A negative column count would turn into a huge size here without the clamp.
        madeInColumn.assign(static_cast<size_t>(std::max(result.board.columns, 0)), 0);
    }

    FallResult run() {
        leave();
        const size_t count = result.board.cells.size();
        // The cap ends a fall that keeps changing: 81 cells allow 6561 passes. The minimum of 1
        // lets an empty board make its one idle pass instead of being reported as capped.
        const size_t cap = std::max<size_t>(count * count, 1);
        bool changed = true;
        while (changed) {
            if (static_cast<size_t>(result.passes) >= cap) {
                result.capped = true;
                break;
            }
            ++result.passes;
            changed = pass();
        }
        return std::move(result);
    }

private:
    BoardState& board() { return result.board; }

    void leave() {
        // Runs before the first pass, so the cells these pieces held are already holes when the
        // others start to fall.
        for (BoardCell& cell : board().cells) {
            if (!cell.exists || !cell.mainPiece || !FallRules::isFinished(*cell.mainPiece)) continue;
            result.leaving.push_back(cell.index);
            cell.mainPiece.reset();
        }
    }

    bool pass() {
        bool changed = false;
        // Going from the highest index down lets a piece drop several rows in one pass: with 3
        // columns, a piece moved from 7 to 4 is met again at 4 and can go on to 1. A hole opened
        // behind it waits for the next pass.
        for (int cell = static_cast<int>(board().cells.size()) - 1; cell >= 0; --cell) {
            const BoardCell& here = board().cells[cell];
            if (!here.exists) continue;
            if (here.mainPiece) {
                if (ClearEffectRules::canFall(here) && fallFrom(cell)) changed = true;
                continue;
            }
            // New pieces enter only at the top row, and a channel exit there is left for its
            // channel to fill.
            if (channelOf(here, ChannelOut) || here.row != board().rows - 1) continue;
            if (refill(cell)) changed = true;
        }
        return changed;
    }

    bool fallFrom(int cell) {
        BoardState& state = board();
        if (const PieceRecord* entrance = channelOf(state.cells[cell], ChannelIn)) {
            // A piece on an entrance leaves only through its channel, and through each entrance once.
            const std::optional<int> exit = channelEnd(context, entrance->tag, ChannelOut);
            const int mover = moverAt[cell];
            // A piece without a mover has not moved in this fall, so it cannot have used the
            // entrance. The check stops channels that form a loop from carrying one piece round
            // endlessly.
            if (mover >= 0 && passed.count({mover, cell})) return false;
            if (!exit || *exit == cell || !FallRules::canAutoMoveTo(state, context, cell, *exit, true)) return false;
            // Must come before move(), which takes the mover off this cell; asking for its index
            // afterwards would start a second record.
            passed.insert({moverIndex(cell), cell});
            move(cell, *exit, FallStepKind::Channel);
            return true;
        }
        const int row = cell / state.columns;
        const int col = cell % state.columns;
        if (row == 0) return false;
        const int below = cell - state.columns;
        if (FallRules::canAutoMoveTo(state, context, cell, below, false)) {
            move(cell, below, FallStepKind::Move);
            return true;
        }
        // A hole nothing above can fill is filled from the side that has no supply of its own.
        candidates.clear();
        // With 3 columns, a piece at 4 that cannot drop to 1 may slide to 0 only if cell 3 can
        // send nothing down, and to 2 only if cell 5 cannot.
        if (col > 0 && !FallRules::isNearbyCanForFull(state, context, cell - 1)) candidates.push_back(below - 1);
        if (col + 1 < state.columns && !FallRules::isNearbyCanForFull(state, context, cell + 1))
            candidates.push_back(below + 1);
        // Decides which side is tried first when both are open; the other still gets its turn if
        // the first refuses.
        random.shuffle(candidates);
        for (const int candidate : candidates) {
            if (!FallRules::canAutoMoveTo(state, context, cell, candidate, false)) continue;
            move(cell, candidate, FallStepKind::Move);
            return true;
        }
        return false;
    }

    bool refill(int cell) {
        BoardState& state = board();
        const int col = cell % state.columns;
        std::optional<PieceRecord> piece = RefillRules::pearlFor(col, context.pearlCreatorColumns, result.refill);
        if (!piece) piece = RefillRules::drawPiece(context.refill, random);
        // Nothing to draw: the cell stays empty rather than being tried for ever.
        if (!piece) return false;
        if (PieceKinds::isFish(piece->kind) && piece->status == Normal)
            piece->trainingExtra = RefillRules::trainingMark(state, context.training, result.refill, random);
        state.cells[cell].mainPiece = *piece;
        // A start of −1 marks a piece made during the fall. The last number counts from 0 within
        // the column, so pieces made in one column keep their order.
        result.movers.push_back({-1, cell, {{FallStepKind::Appear, cell, madeInColumn[col]++}}});
        moverAt[cell] = static_cast<int>(result.movers.size()) - 1;
        return true;
    }

    int moverIndex(int cell) {
        if (moverAt[cell] < 0) {
            // The record is made at the first move, so pieces that stay put have none.
            result.movers.push_back({cell, cell, {}});
            moverAt[cell] = static_cast<int>(result.movers.size()) - 1;
        }
        return moverAt[cell];
    }

    void move(int from, int to, FallStepKind kind) {
        // The record follows the piece: falling from 7 to 4 to 1 gives one mover from 7 to 1 with
        // two steps.
        FallMover& mover = result.movers[moverIndex(from)];
        mover.steps.push_back({kind, to, 0});
        mover.to = to;
        moverAt[to] = moverAt[from];
        moverAt[from] = -1;
        board().cells[to].mainPiece = std::move(board().cells[from].mainPiece);
        // An optional that was moved from still holds a value, so without the reset the source
        // would count as occupied.
        board().cells[from].mainPiece.reset();
    }

    const FallContext& context;
    RandomEngine& random;
    FallResult result;
    std::vector<int> moverAt;                // cell → index into result.movers, −1 none
    std::vector<int> madeInColumn;           // pieces made in each column so far
    std::set<std::pair<int, int>> passed;    // (mover, entrance) pairs already taken
    std::vector<int> candidates;             // the diagonal cells one piece may slide to
};

}  // namespace

bool FallRules::isFinished(const PieceRecord& piece) {
    return (piece.kind == Hedgehog && piece.status == 2) || (piece.kind == HermitCrab && piece.status == 3) ||
           (piece.kind == TortoiseEgg && piece.status == 2);
}

bool FallRules::canAutoMoveTo(const BoardState& board, const FallContext& context, int from, int to,
                              bool throughChannel) {
    if (!board.exists(to) || !board.onGrid(from)) return false;
    const BoardCell& target = board.cells[to];
    if (target.mainPiece || CellRules::hasClosedDoor(target)) return false;
    if (throughChannel) return true;
    if (channelOf(target, ChannelOut)) return false;
    const auto& walls = context.swapBarriers;
    if (!CellRules::isCanSwap(walls, from, to)) return false;
    const int fromRow = from / board.columns;
    const int fromCol = from % board.columns;
    const int toRow = to / board.columns;
    const int toCol = to % board.columns;
    // Only a step one row down and one column aside needs the corner test; a straight drop is
    // settled by the wall check above.
    if (fromRow != toRow + 1 || (fromCol != toCol - 1 && fromCol != toCol + 1)) return true;
    // Around the corner: through the cell above the target or the cell below the source.
    const int aboveTarget = board.indexOf(toRow + 1, toCol);
    const int belowSource = board.indexOf(fromRow - 1, fromCol);
    const bool h1 = CellRules::isCanSwap(walls, from, aboveTarget);
    const bool v1 = CellRules::isCanSwap(walls, aboveTarget, to);
    const bool v2 = CellRules::isCanSwap(walls, from, belowSource);
    const bool h2 = CellRules::isCanSwap(walls, belowSource, to);
    // This equals (h1 and v1) or (v2 and h2), so one whole route must be open. From 4 to 0 with 3
    // columns the routes are 4, 3, 0 and 4, 1, 0; walls at 4–3 and 1–0 close both.
    return (h1 || h2) && (v1 || v2) && (h1 || v2) && (v1 || h2);
}

namespace {

// A neighbour up or down of a cell on the grid, −1 past the edge (BoardState::neighbour, inline on
// the fall's hot path).
int cellAbove(const BoardState& board, int cell) { return cell / board.columns + 1 < board.rows ? cell + board.columns : -1; }
int cellBelow(const BoardState& board, int cell) { return cell >= board.columns ? cell - board.columns : -1; }

// Whether what reaches a cell may go on down out of it.
bool passesDown(const BoardState& board, const FallContext& context, const BoardCell& here, int cell) {
    // The bottom row has no cell below, so it is accepted before the wall check could be given −1.
    return here.row == 0 || CellRules::isCanSwap(context.swapBarriers, cell, cellBelow(board, cell));
}

}  // namespace

bool FallRules::isNearbyCanForFull(const BoardState& board, const FallContext& context, int cell) {
    if (!board.exists(cell)) return false;
    // A cell holding a piece asks nothing of the cells above it.
    const BoardCell& here = board.cells[static_cast<size_t>(cell)];
    // A piece that cannot fall cuts off its column below, which lets neighbours slide in under it.
    if (here.mainPiece) return ClearEffectRules::canFall(here) && passesDown(board, context, here, cell);
    thread_local std::vector<char> asked;
    // The buffer is reused between queries and cleared only here; the recursion uses the other
    // overload and keeps its marks.
    asked.assign(board.cells.size(), 0);
    return isNearbyCanForFull(board, context, cell, asked);
}

bool FallRules::isNearbyCanForFull(const BoardState& board, const FallContext& context, int cell,
                                   std::vector<char>& asked) {
    if (!board.exists(cell)) return false;
    // A cell met again in one query sits on a loop of channels: nothing reaches it that way.
    if (asked[static_cast<size_t>(cell)]) return false;
    // Marks stay for the whole query, so each cell is examined at most once and the recursion
    // ends.
    asked[static_cast<size_t>(cell)] = 1;
    const BoardCell& here = board.cells[static_cast<size_t>(cell)];
    bool fed = false;
    if (here.mainPiece) {
        fed = ClearEffectRules::canFall(here);
    } else {
        fed = here.row == board.rows - 1 || isNearbyCanForFull(board, context, cellAbove(board, cell), asked);
        const PieceRecord* exit = channelOf(here, ChannelOut);
        // The channel is asked only when nothing comes from above, and a closed door on the exit
        // shuts it as it does in canAutoMoveTo.
        if (!fed && exit && !CellRules::hasClosedDoor(here)) {
            const std::optional<int> entrance = channelEnd(context, exit->tag, ChannelIn);
            if (entrance && board.exists(*entrance))
                fed = ClearEffectRules::canFall(board.cells[*entrance]) ||
                      isNearbyCanForFull(board, context, cellAbove(board, *entrance), asked);
        }
    }
    // A supply counts only if it can leave downward. With 3 columns and 3 rows, empty cell 3 is
    // fed through empty cell 6 in the top row, provided no wall lies at 6–3 or 3–0.
    return fed && passesDown(board, context, here, cell);
}

FallResult FallRules::fall(BoardState board, const FallContext& context, RefillState refill, RandomEngine& random) {
    return Fall(std::move(board), context, refill, random).run();
}
