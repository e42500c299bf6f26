/*
 * Works out a new arrangement on a copy of the board, so the given one stays as it was. draw picks
 * a kind with at least three movable pieces and a line of three usable cells, swaps pieces of that
 * kind into the line, tries to swap one out to a neighbour and shuffles the rest. reshuffle
 * repeats this until the caller's check accepts the board. Throughout, the pieces and the record
 * of their origin have to change together, or the two would disagree.
 */
#include "level/ReshuffleRules.h"

#include <algorithm>
#include <map>

#include "level/CellRules.h"
#include "level/PieceKinds.h"

namespace {

// By kind alone: every hedgehog stage belongs to one group.
bool holdsKind(const BoardCell& cell, ElementType kind) { return cell.mainPiece && cell.mainPiece->kind == kind; }

bool contains(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void erase(std::vector<int>& cells, int cell) { std::erase(cells, cell); }

// The working arrangement: the board as it becomes and where each cell's content came from.
struct Arrangement {
    BoardState board;
    std::vector<int> from;

    explicit Arrangement(const BoardState& start) : board(start), from(start.cells.size()) {
        for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<int>(i);
    }
    // Only the main pieces trade places; overlays stay with their cells, and an empty side travels
    // like a piece. After exchange(4, 9) and exchange(9, 2), from[2] is 4, from[9] is 2 and
    // from[4] is 9.
    void exchange(int a, int b) {
        std::swap(board.cells[a].mainPiece, board.cells[b].mainPiece);
        std::swap(from[a], from[b]);
    }
};

// Left, right, below, above: the break's order.
std::vector<int> breakNeighbours(const BoardState& board, int cell) {
    std::vector<int> found;
    for (const GEOrientation side : {OrientationLeft, OrientationRight, OrientationDown, OrientationUp}) {
        const int next = board.neighbour(cell, side);
        if (next >= 0) found.push_back(next);
    }
    return found;
}

// A triple cell without T takes it from the first cell of the group outside the triple that
// still holds T, so that the planted line always holds three.
void completeTriple(Arrangement& work, const std::vector<int>& triple, const KindGroup& group) {
    // Planting can undo itself when a group cell lies in the line. With triple {7, 6, 5} and group
    // cells {1, 2, 7}, the third swap takes the piece back out of 7; cell 1 still holds the kind
    // and fills the gap. A donor inside the triple would only move the gap.
    for (const int cell : triple) {
        if (holdsKind(work.board.cells[cell], group.kind)) continue;
        for (const int donor : group.cells) {
            if (contains(triple, donor) || !holdsKind(work.board.cells[donor], group.kind)) continue;
            work.exchange(cell, donor);
            break;
        }
    }
}

// Makes at most one exchange, with the first neighbour that is movable, outside the line and of
// another kind. That neighbour then holds the planted piece, so it leaves movable: dealing it away
// would lose the swap that restores the line. Returns -1 when no neighbour fits, and the line
// stays whole.
int breakRun(Arrangement& work, const std::vector<int>& triple, std::vector<int>& movable) {
    for (const int cell : triple) {
        const BoardCell& planted = work.board.cells[cell];
        for (const int next : breakNeighbours(work.board, cell)) {
            const BoardCell& other = work.board.cells[next];
            if (contains(triple, next) || !ReshuffleRules::isMovable(other)) continue;
            if (planted.mainPiece && other.mainPiece->kind == planted.mainPiece->kind) continue;
            erase(movable, next);
            work.exchange(cell, next);
            return next;
        }
    }
    return -1;
}

}  // namespace

bool ReshuffleRules::isMovable(const BoardCell& cell) {
    if (!cell.exists || !cell.mainPiece) return false;
    const PieceRecord& piece = *cell.mainPiece;
    const bool kind = piece.kind == Hedgehog || (PieceKinds::isFish(piece.kind) && piece.status != Frozen);
    return kind && CellRules::isEnabled(cell, false);
}

bool ReshuffleRules::isTripleCell(const BoardCell& cell) {
    if (!cell.exists) return false;
    return cell.mainPiece ? isMovable(cell) : !CellRules::hasClosedDoor(cell);
}

std::vector<std::vector<int>> ReshuffleRules::lineTriples(const BoardState& board) {
    std::vector<std::vector<int>> triples;
    // The check for a negative index comes first because neighbour's answer for a missing cell
    // must not reach the array.
    const auto usable = [&board](int cell) { return cell >= 0 && isTripleCell(board.cells[cell]); };
    for (const BoardCell& start : board.cells) {
        // The two steps stay on the grid, so a rightward line never wraps into the next row.
        for (const GEOrientation side : {OrientationUp, OrientationRight}) {
            const int second = board.neighbour(start.index, side);
            const int third = second >= 0 ? board.neighbour(second, side) : -1;
            // Lines may overlap: a column of five usable cells gives three upward ones.
            if (usable(start.index) && usable(second) && usable(third)) triples.push_back({third, second, start.index});
        }
    }
    return triples;
}

std::vector<KindGroup> ReshuffleRules::kindGroups(const BoardState& board) {
    // The map keeps the kinds sorted, so the same draw on the same board picks the same group.
    std::map<ElementType, std::vector<int>> byKind;
    for (const BoardCell& cell : board.cells)
        if (isMovable(cell)) byKind[cell.mainPiece->kind].push_back(cell.index);
    std::vector<KindGroup> groups;
    for (auto& [kind, cells] : byKind) groups.push_back({kind, std::move(cells)});
    return groups;
}

std::vector<int> ReshuffleRules::movableCells(const BoardState& board) {
    std::vector<int> cells;
    for (const BoardCell& cell : board.cells)
        if (isMovable(cell)) cells.push_back(cell.index);
    return cells;
}

int ReshuffleRules::binomialHalf(RandomEngine& random, int trials) {
    int heads = 0;
    for (int i = 0; i < trials; ++i) heads += random.uniformInt(0, 1);
    return heads;
}

Reshuffle ReshuffleRules::draw(const BoardState& board, RandomEngine& random) {
    Reshuffle result;
    const auto triples = lineTriples(board);
    std::vector<KindGroup> groups = kindGroups(board);
    // Small groups go before the draw, so the planting below can count on group.cells[0] to [2].
    std::erase_if(groups, [](const KindGroup& group) { return group.cells.size() < 3; });
    if (triples.empty() || groups.empty()) {
        result.lost = true;
        return result;
    }
    const KindGroup& group = groups[random.uniformInt(0, static_cast<int>(groups.size()) - 1)];
    // With n lines, n - 1 flips give an index from 0 to n - 1 that favours the middle of the list:
    // five lines are chosen with weights 1, 4, 6, 4, 1 out of 16.
    const std::vector<int>& triple = triples[binomialHalf(random, static_cast<int>(triples.size()) - 1)];
    std::vector<int> movable = movableCells(board);
    Arrangement work(board);

    for (size_t i = 0; i < triple.size(); ++i) {
        erase(movable, triple[i]);
        work.exchange(triple[i], group.cells[i]);
    }
    completeTriple(work, triple, group);
    result.broken = breakRun(work, triple, movable);

    // Only pieces are dealt: a cell that gave its piece to the line stays empty for the fall.
    std::vector<int> dealt;
    for (const int cell : movable)
        if (work.board.cells[cell].mainPiece) dealt.push_back(cell);
    std::vector<int> shuffled = dealt;
    random.shuffle(shuffled);
    // The deal reads from this copy because sources and targets are the same cells. With dealt {2,
    // 5, 8} and shuffled {5, 8, 2}, cell 5 is overwritten before its own piece goes to 8.
    const Arrangement before = work;
    for (size_t i = 0; i < dealt.size(); ++i) {
        work.board.cells[shuffled[i]].mainPiece = before.board.cells[dealt[i]].mainPiece;
        work.from[shuffled[i]] = before.from[dealt[i]];
    }

    result.kind = group.kind;
    result.triple = triple;
    result.moved = triple;
    if (result.broken >= 0) result.moved.push_back(result.broken);
    // No cell is listed twice, since the triple and the broken neighbour were erased from movable
    // before the deal.
    result.moved.insert(result.moved.end(), dealt.begin(), dealt.end());
    result.from = std::move(work.from);
    result.board = std::move(work.board);
    return result;
}

Reshuffle ReshuffleRules::reshuffle(const BoardState& board, RandomEngine& random, const MoveCheck& hasMove) {
    for (int attempt = 0; attempt <= kRedraws; ++attempt) {
        Reshuffle result = draw(board, random);
        // A lost draw ends the loop at once: each attempt starts from the same board, so another
        // would find the same lack of lines or groups.
        if (result.lost || hasMove(result.board)) return result;
    }
    Reshuffle lost;
    lost.lost = true;
    return lost;
}
