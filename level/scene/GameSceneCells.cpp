// The scene's cell predicates: the rules of CellRules over the scene's own cells.
#include "level/rules/CellRules.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"

using namespace engine;

bool GameScene::isCanMoveByPlayer(ElementType type) { return CellRules::isCanMoveByPlayer(type); }

bool GameScene::isCanForceMove(ElementType type) { return CellRules::isCanForceMove(type); }

// One closed door among the overlays is enough; a cell without overlays gives false.
bool GameScene::isBlockClosedDoor(const Block& block) {
    for (const GameElement* overlay : block.subElements)
        if (CellRules::isClosedDoor(overlay->record())) return true;
    return false;
}

int GameScene::getBlockIndex(const Vec2& point) const {
    return CellRules::blockIndex(point.x, point.y, cellSide, static_cast<int>(boardSize.width),
                                 static_cast<int>(blocks.size()));
}

// An index outside the board is answered with false before the cell is read, so a caller need not
// check the range first.
bool GameScene::isBlockIndexEnable(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(blocks.size())) return false;
    return CellRules::isEnabled(cellState(blocks[cell]), exchangeArmed());
}

bool GameScene::isCanSwap(int a, int b) const { return CellRules::isCanSwap(swapBarriers, a, b); }

// Builds a snapshot for the rules, which never see the scene's nodes. An empty cell leaves
// mainPiece unset. The overlays keep the order of subElements, so an overlay index that a rule
// returns can be used on subElements directly, as long as that list has not changed since.
BoardCell GameScene::cellState(const Block& block) const {
    BoardCell cell;
    cell.exists = block.exists;
    cell.index = block.index;
    cell.row = block.row;
    cell.col = block.col;
    if (block.mainElement) cell.mainPiece = block.mainElement->record();
    for (const GameElement* overlay : block.subElements) cell.overlays.push_back(overlay->record());
    return cell;
}
