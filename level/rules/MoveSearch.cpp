#include "level/rules/MoveSearch.h"

#include <array>
#include <cstdint>

#include "level/rules/CellRules.h"
#include "level/rules/PieceKinds.h"

namespace {

constexpr int kMaxSide = 16;   // the largest grid a level file may give
constexpr int kMaxCells = kMaxSide * kMaxSide;
constexpr int kNoRun = -1;

// What the search reads of one cell, gathered once so the swaps look at plain numbers. Only the
// board's own cells are filled in and read.
struct Compact {
    int32_t kind;
    int32_t runKey;    // pieces with equal keys line up; kNoRun for a piece that never does
    bool enabled;      // exists, holds a piece the player may move now
    uint8_t walls;     // bit d: a wall on side d
    uint8_t special;   // a colour fish's part in a special pair
};

// What a colour fish brings to a special pair.
enum : uint8_t { kNotFish = 0, kFrozenFish = 1, kPlainFish = 2, kLineOrBomb = 3, kStarfish = 4 };

uint8_t specialOf(const PieceRecord& piece) {
    if (!PieceKinds::isFish(piece.kind)) return kNotFish;
    switch (piece.status) {
    case Frozen: return kFrozenFish;
    case Starfish: return kStarfish;
    case LineH: case LineV: case Bomb: return kLineOrBomb;
    default: return kPlainFish;
    }
}

// Colour fish line up by colour unless a starfish or frozen; hedgehogs by kind and stage. A closed
// door keeps its cell out of every line.
int32_t runKeyOf(const BoardCell& cell) {
    if (!cell.exists || !cell.mainPiece) return kNoRun;
    const PieceRecord& piece = *cell.mainPiece;
    int32_t key = kNoRun;
    if (PieceKinds::isFish(piece.kind)) key = piece.status == Starfish || piece.status == Frozen ? kNoRun : piece.kind;
    else if (piece.kind == Hedgehog) key = 64 + piece.status;
    return key != kNoRun && CellRules::hasClosedDoor(cell) ? kNoRun : key;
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
    if (a.special == kStarfish) return b.special >= kPlainFish;
    if (b.special == kStarfish) return a.special >= kPlainFish;
    return a.special == kLineOrBomb && b.special == kLineOrBomb;
}

class Search {
public:
    Search(const BoardState& board, const std::map<int, std::vector<int>>& barriers, bool exchangeArmed)
        : columns_(board.columns), rows_(board.rows), count_(static_cast<int>(board.cells.size())) {
        for (int i = 0; i < count_; ++i) {
            const BoardCell& cell = board.cells[i];
            Compact& c = cells_[i];
            c.enabled = CellRules::isEnabled(cell, exchangeArmed);
            c.kind = cell.mainPiece ? cell.mainPiece->kind : 0;
            c.special = cell.mainPiece ? specialOf(*cell.mainPiece) : uint8_t{kNotFish};
            c.runKey = runKeyOf(cell);
            c.walls = 0;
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
        // The cells are gathered once, for the winner.
        int bestSize = 0;
        int bestP = -1, bestN = -1;
        Reach bestReach{};
        for (int p = 0; p < count_; ++p) {
            if (!cells_[p].enabled) continue;
            const int row = p / columns_;
            const int col = p - row * columns_;
            // Right, up, left, down, and how far P's lines reach each way.
            const int neighbours[4] = {col + 1 < columns_ ? p + 1 : -1, row + 1 < rows_ ? p + columns_ : -1,
                                       col > 0 ? p - 1 : -1, row > 0 ? p - columns_ : -1};
            for (int side = 0; side < 4; ++side) {
                const int n = neighbours[side];
                if (n < 0 || !cells_[n].enabled || (cells_[p].walls & (1u << side))) continue;
                if (isSpecialPair(cells_[p], cells_[n])) return MoveHint{p, n, {p, n}};
                if (cells_[p].kind == cells_[n].kind) continue;
                const int32_t key = cells_[n].runKey;
                if (key == kNoRun) continue;   // a frozen fish or a starfish moved over lines up nothing
                const Reach reach{reachOf(p, n, key, 1, columns_ - 1 - col), reachOf(p, n, key, columns_, rows_ - 1 - row),
                                  reachOf(p, n, key, -1, col), reachOf(p, n, key, -columns_, row)};
                const int size = reach.size();
                if (size <= bestSize) continue;
                bestSize = size;
                bestP = p;
                bestN = n;
                bestReach = reach;
            }
        }
        if (bestP < 0) return {};
        return MoveHint{bestP, bestN, bestReach.cells(bestP, bestN, columns_)};
    }

private:
    // How many cells line up with P on each side once N's piece stands on P.
    struct Reach {
        int right, up, left, down;

        int horizontal() const { return right + left + 1 >= 3 ? right + left + 1 : 0; }
        int vertical() const { return up + down + 1 >= 3 ? up + down + 1 : 0; }
        // P counts once when both lines hold it.
        int size() const { return horizontal() + vertical() - (horizontal() && vertical() ? 1 : 0); }
        // The cells of the lines, P shown as N: the piece to move.
        std::set<int> cells(int p, int n, int columns) const {
            std::set<int> cells{n};
            const auto add = [&cells, p](int step, int reach) {
                for (int i = 1; i <= reach; ++i) cells.insert(p + step * i);
            };
            if (horizontal()) {
                add(1, right);
                add(-1, left);
            }
            if (vertical()) {
                add(columns, up);
                add(-columns, down);
            }
            return cells;
        }
    };

    // The cells from p one way, at most `limit` steps, that line up with the piece of `key`; the
    // walk never enters n, which then holds p's piece.
    int reachOf(int p, int n, int32_t key, int step, int limit) const {
        int reach = 0;
        for (int cell = p + step; reach < limit && cell != n && cells_[cell].runKey == key; cell += step) ++reach;
        return reach;
    }

    int columns_;
    int rows_;
    int count_;
    std::array<Compact, kMaxCells> cells_;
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
