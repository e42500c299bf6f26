/*
 * Decides from the statuses of two swapped fish which combination they make, then lists the
 * marking calls that carry it out. plan checks both cells, classifies the pair and fills in the
 * fires, through band for a bomb with a line and through convert for a starfish with a line or
 * bomb. The board is only read: conversions are listed for the caller to apply before the fires,
 * which count on the converted statuses.
 */
#include "level/rules/SwapCombinations.h"

#include <algorithm>

#include "level/rules/PieceKinds.h"

namespace {

bool isLine(int32_t status) { return status == LineH || status == LineV; }
// Starfish is not among these, unlike in ClearMarking::isSpecial; starfish pairs have their own
// tests.
bool isSpecial(int32_t status) { return isLine(status) || status == Bomb; }

bool pairIs(int32_t a, int32_t b, int32_t first, int32_t second) {
    return (a == first && b == second) || (a == second && b == first);
}

// Every colour fish of the partner's colour that is no starfish turns into the partner's
// special unless it already is one; the starfish itself turns into the partner.
void convert(const BoardState& board, int starfishCell, int partnerCell, SwapPlan& plan) {
    const PieceRecord& partner = *board.cells[partnerCell].mainPiece;
    plan.conversions.push_back({starfishCell, partner.kind, partner.status, true});
    for (const BoardCell& cell : board.cells) {
        // The board still holds a starfish here, which the status test below would skip, so this
        // cell bypasses the tests and fires in its place by index.
        const bool isStarfishCell = cell.index == starfishCell;
        if (!isStarfishCell) {
            if (!cell.exists || !cell.mainPiece) continue;
            const PieceRecord& fish = *cell.mainPiece;
            if (fish.kind != partner.kind || fish.status == Starfish) continue;
            // With a LineH partner, five plain fish of its colour and one bomb, six conversions
            // are listed, the starfish's included, and eight cells fire; the bomb keeps its own
            // status.
            if (!isSpecial(fish.status)) plan.conversions.push_back({cell.index, fish.kind, partner.status, false});
        }
        plan.fires.push_back({ComboFire::Op::CheckWillClear, cell.index});
    }
    plan.delayed = true;
}

}  // namespace

SwapCombination SwapCombinations::combination(const PieceRecord& origin, const PieceRecord& target) {
    if (!PieceKinds::isFish(origin.kind) || !PieceKinds::isFish(target.kind)) return SwapCombination::None;
    const int32_t a = origin.status;
    const int32_t b = target.status;
    if (a == Bomb && b == Bomb) return SwapCombination::BombBomb;
    if (pairIs(a, b, Bomb, LineH)) return SwapCombination::BombLineH;
    if (pairIs(a, b, Bomb, LineV)) return SwapCombination::BombLineV;
    if (isLine(a) && isLine(b)) return SwapCombination::TwoLines;
    if (a == Starfish && b == Starfish) return SwapCombination::TwoStarfish;
    if (a != Starfish && b != Starfish) return SwapCombination::None;
    // Exactly one of the two is a starfish here, since both and neither have returned above.
    const int32_t other = a == Starfish ? b : a;
    if (isSpecial(other)) return SwapCombination::StarfishConversion;
    // A frozen fish cannot be swept by a swap.
    if (other == Normal || other == Sad || other == Colorful || other == Paralysis) return SwapCombination::StarfishSweep;
    return SwapCombination::None;
}

std::vector<int> SwapCombinations::band(const BoardState& board, int origin, int target, bool rows) {
    const int size = rows ? board.rows : board.columns;
    const auto lineOf = [&board, rows](int cell) { return rows ? cell / board.columns : cell % board.columns; };
    const int a = lineOf(origin);
    const int b = lineOf(target);
    int start = 0;
    // On 9 rows, a swap within row 4 gives rows 3 to 6, as does one within row 5; a swap between
    // rows 3 and 4 gives 2 to 5.
    if (a == b) {
        // Across the band's own direction: the band leans towards the board's middle.
        start = a <= size * 0.5 ? a - 1 : a - 2;
    } else {
        start = std::min(a, b) - 1;
    }
    // Row 0 would start at −1 and is moved to 0; row 8 of 9 would start at 6 and is moved to 5.
    // The max comes last so that a board with fewer than four lines still starts at 0.
    start = std::max(0, std::min(start, size - kBandWidth));
    std::vector<int> lines;
    for (int line = start; line < std::min(size, start + kBandWidth); ++line) lines.push_back(line);
    return lines;
}

SwapPlan SwapCombinations::plan(const BoardState& board, int origin, int target) {
    SwapPlan plan;
    if (!board.exists(origin) || !board.exists(target)) return plan;
    const std::optional<PieceRecord>& atOrigin = board.cells[origin].mainPiece;
    const std::optional<PieceRecord>& atTarget = board.cells[target].mainPiece;
    if (!atOrigin || !atTarget) return plan;
    plan.combination = combination(*atOrigin, *atTarget);
    const int targetRow = target / board.columns;
    const int targetCol = target % board.columns;
    switch (plan.combination) {
    case SwapCombination::None:
        break;
    case SwapCombination::BombBomb:
        plan.fires = {{ComboFire::Op::SuperBombWillClear, origin, 0, kDoubleBombRadius},
                      {ComboFire::Op::SuperBombWillClear, target, 0, kDoubleBombRadius}};
        break;
    case SwapCombination::BombLineH:
        // The line is fired by kind rather than through CheckWillClear, as the cells of the band
        // need not hold a line.
        for (const int row : band(board, origin, target, true))
            plan.fires.push_back({ComboFire::Op::SpecialWillClear, board.indexOf(row, targetCol), LineH});
        break;
    case SwapCombination::BombLineV:
        for (const int col : band(board, origin, target, false))
            plan.fires.push_back({ComboFire::Op::SpecialWillClear, board.indexOf(targetRow, col), LineV});
        break;
    case SwapCombination::TwoLines:
        // The lines fire by their own status. If the first reaches the other's cell, that line has
        // fired already and the second call does nothing.
        plan.fires = {{ComboFire::Op::CheckWillClear, origin}, {ComboFire::Op::CheckWillClear, target}};
        break;
    case SwapCombination::TwoStarfish:
        // The target is named as its own partner: being a starfish, it makes the sweep take all
        // colours, the starfish at origin included.
        plan.fires = {{ComboFire::Op::SpecialWillClear, target, Starfish, 0, target}};
        break;
    case SwapCombination::StarfishConversion:
    case SwapCombination::StarfishSweep: {
        const bool starfishAtOrigin = atOrigin->status == Starfish;
        const int starfishCell = starfishAtOrigin ? origin : target;
        const int partnerCell = starfishAtOrigin ? target : origin;
        if (plan.combination == SwapCombination::StarfishSweep)
            plan.fires = {{ComboFire::Op::SpecialWillClear, starfishCell, Starfish, 0, partnerCell}};
        else
            convert(board, starfishCell, partnerCell, plan);
        break;
    }
    }
    return plan;
}
