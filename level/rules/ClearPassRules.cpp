/*
 * Turns one marked cell into a decision for the caller to carry out, leaving the board untouched.
 * The tests run in a fixed order and the first that applies returns, so only a fish that really
 * leaves gets a score and neighbours. Two separate lookups settle whether a new special may enter
 * a cell and which sound goes with it.
 */
#include "level/rules/ClearPassRules.h"

#include <algorithm>

#include "level/rules/PieceKinds.h"

PassDecision ClearPassRules::decide(const BoardCell& here, int columns, int rows, const std::set<int>& willClearCells,
                                    const std::map<int, int>& cellScores, const std::map<int, bool>& noTargetCells) {
    PassDecision decision;
    if (!here.exists || !here.mainPiece) return decision;
    const int cell = here.index;
    const PieceRecord& piece = *here.mainPiece;
    if (!PieceKinds::isFish(piece.kind)) {
        decision.action = PassAction::Hit;
        return decision;
    }
    // Looked for before paralysis: a paralysed fish under seagrass loses one layer of grass here
    // and stays paralysed.
    const auto seaGrass = std::find_if(here.overlays.begin(), here.overlays.end(),
                                       [](const PieceRecord& overlay) { return overlay.kind == SeaGrass; });
    if (seaGrass != here.overlays.end()) {
        decision.action = PassAction::SeaGrass;
        decision.overlay = static_cast<int>(seaGrass - here.overlays.begin());
        return decision;
    }
    if (piece.status == Paralysis) {
        decision.action = PassAction::Free;
        return decision;
    }
    decision.action = PassAction::Count;
    const auto score = cellScores.find(cell);
    decision.baseScore = score != cellScores.end() ? score->second : kDefaultScore;
    const auto flag = noTargetCells.find(cell);
    // A Sad fish is kept out of the targets whatever the map says; for the others a missing entry
    // means they count.
    decision.noTarget = piece.status == Sad || (flag != noTargetCells.end() && flag->second);
    // The column tests stop a side step from wrapping into another row: with 9 columns, cell 9 is
    // at column 0, and cell 8 is the far end of the row below. Sides off the grid become -1 and
    // are dropped in the loop.
    const int sides[] = {here.col > 0 ? cell - 1 : -1, here.col + 1 < columns ? cell + 1 : -1,
                         here.row > 0 ? cell - columns : -1, here.row + 1 < rows ? cell + columns : -1};
    for (const int next : sides)
        if (next >= 0 && !willClearCells.count(next)) decision.neighbours.push_back(next);
    return decision;
}

SpecialPlacement ClearPassRules::placement(const BoardCell& cell) {
    if (!cell.exists) return SpecialPlacement::Skip;
    if (cell.mainPiece && !PieceKinds::isFish(cell.mainPiece->kind)) return SpecialPlacement::Drop;
    // Reached by an empty cell as well as by one that still holds a colour fish.
    return SpecialPlacement::Place;
}

std::string_view ClearPassRules::creationSound(int32_t status) {
    switch (status) {
    case LineH: case LineV: return "create_hv";
    case Bomb: return "create_bomb";
    case Starfish: return "create_magic";
    default: return {};
    }
}
