#include "level/MoveSearch.h"

#include <array>
#include <cstdint>

#include "level/CellRules.h"
#include "level/PieceKinds.h"

namespace {

constexpr int kMaxSide = 16;   // the largest grid a level file may give
constexpr int kMaxCells = kMaxSide * kMaxSide;
constexpr int kNoRun = -1;

// The sides in visiting order, as steps of row and column.
constexpr std::array<int, 4> kRowStep{0, 1, 0, -1};   // right, up, left, down
constexpr std::array<int, 4> kColStep{1, 0, -1, 0};

// What the search reads of one cell, gathered once so the swaps look at plain numbers.
struct Compact {
    int32_t kind = 0;
    int32_t status = 0;
    int32_t runKey = kNoRun;   // pieces with equal keys line up; kNoRun for a piece that never does
    bool enabled = false;      // exists, holds a piece the player may move now
    uint8_t walls = 0;         // bit d: a wall on side d
};

bool isSpecial(int32_t status) { return status == LineH || status == LineV || status == Bomb; }

// Colour fish line up by colour unless a starfish or frozen; hedgehogs by kind and stage. A closed
// door keeps its cell out of every line.
int32_t runKeyOf(const BoardCell& cell) {
    if (!cell.exists || !cell.mainPiece || CellRules::hasClosedDoor(cell)) return kNoRun;
    const PieceRecord& piece = *cell.mainPiece;
    if (PieceKinds::isFish(piece.kind)) return piece.status == Starfish || piece.status == Frozen ? kNoRun : piece.kind;
    if (piece.kind == Hedgehog) return 64 + piece.status;
    return kNoRun;
}

int sideOf(int from, int to, int columns) {
    if (to == from + 1) return 0;
    if (to == from + columns) return 1;
    if (to == from - 1) return 2;
    if (to == from - columns) return 3;
    return -1;
}

// A starfish with any colour fish that is not frozen, or two line or bomb fish, fire together.
bool isSpecialPair(const Compact& a, const Compact& b) {
    if (!PieceKinds::isFish(static_cast<ElementType>(a.kind)) || !PieceKinds::isFish(static_cast<ElementType>(b.kind)))
        return false;
    if (a.status == Starfish && b.status != Frozen) return true;
    if (b.status == Starfish && a.status != Frozen) return true;
    return isSpecial(a.status) && isSpecial(b.status);
}

class Search {
public:
    Search(const BoardState& board, const std::map<int, std::vector<int>>& barriers, bool exchangeArmed)
        : columns_(board.columns), rows_(board.rows), count_(static_cast<int>(board.cells.size())) {
        for (int i = 0; i < count_; ++i) {
            const BoardCell& cell = board.cells[i];
            Compact& c = cells_[i];
            c.enabled = CellRules::isEnabled(cell, exchangeArmed);
            if (cell.mainPiece) {
                c.kind = cell.mainPiece->kind;
                c.status = cell.mainPiece->status;
            }
            c.runKey = runKeyOf(cell);
        }
        for (const auto& [cell, others] : barriers) {
            for (const int other : others) {
                const int side = sideOf(cell, other, columns_);
                if (side < 0 || cell < 0 || cell >= count_ || other < 0 || other >= count_) continue;
                cells_[cell].walls |= static_cast<uint8_t>(1u << side);
                cells_[other].walls |= static_cast<uint8_t>(1u << ((side + 2) % 4));
            }
        }
    }

    MoveHint run() {
        MoveHint best;
        int bestSize = 0;
        std::array<int, 2 * kMaxSide> line{};
        for (int p = 0; p < count_; ++p) {
            if (!cells_[p].enabled) continue;
            const int row = p / columns_;
            const int col = p % columns_;
            for (int side = 0; side < 4; ++side) {
                const int nRow = row + kRowStep[side];
                const int nCol = col + kColStep[side];
                if (nRow < 0 || nRow >= rows_ || nCol < 0 || nCol >= columns_) continue;
                const int n = nRow * columns_ + nCol;
                if (!cells_[n].enabled || (cells_[p].walls & (1u << side))) continue;
                if (isSpecialPair(cells_[p], cells_[n])) return MoveHint{p, n, {p, n}};
                if (cells_[p].kind == cells_[n].kind) continue;
                const int32_t key = cells_[n].runKey;
                if (key == kNoRun) continue;   // a frozen fish or a starfish moved over lines up nothing
                int size = 0;
                int lineCount = 0;
                for (int axis = 0; axis < 2; ++axis) {
                    const int start = lineCount;
                    collect(p, n, key, axis, line, lineCount);
                    if (lineCount - start + 1 < 3) lineCount = start;   // P itself is the run's first cell
                }
                size = lineCount + 1;
                if (lineCount == 0 || size <= bestSize) continue;
                bestSize = size;
                best.from = p;
                best.to = n;
                best.cells.clear();
                best.cells.insert(n);
                best.cells.insert(line.begin(), line.begin() + lineCount);
            }
        }
        return best;
    }

private:
    // The cells on one axis through p that line up with the piece of key `key`, walking away from
    // p both ways and never into n (which then holds p's piece).
    void collect(int p, int n, int32_t key, int axis, std::array<int, 2 * kMaxSide>& line, int& lineCount) const {
        const int row = p / columns_;
        const int col = p % columns_;
        for (const int direction : {1, -1}) {
            int r = row + (axis == 1 ? direction : 0);
            int c = col + (axis == 0 ? direction : 0);
            while (r >= 0 && r < rows_ && c >= 0 && c < columns_) {
                const int cell = r * columns_ + c;
                if (cell == n || cells_[cell].runKey != key) break;
                line[lineCount++] = cell;
                r += axis == 1 ? direction : 0;
                c += axis == 0 ? direction : 0;
            }
        }
    }

    int columns_;
    int rows_;
    int count_;
    std::array<Compact, kMaxCells> cells_{};
};

}  // namespace

MoveHint MoveSearch::find(const BoardState& board, const std::map<int, std::vector<int>>& barriers,
                          bool exchangeArmed) {
    const int count = static_cast<int>(board.cells.size());
    if (board.columns <= 0 || board.rows <= 0 || board.columns > kMaxSide || board.rows > kMaxSide ||
        count != board.columns * board.rows)
        return {};
    return Search(board, barriers, exchangeArmed).run();
}
