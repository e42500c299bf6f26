// The board of a play: its cells, the pieces made from the built board, the board area with its
// three layers, and the rule view of the pieces.
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "level/GameScene.h"

using namespace engine;

namespace {

const Size kBoardAreaSize(763, 779);

}  // namespace

bool GameScene::buildBoard(TMXTiledMap* map) {
    boardSize = map->getMapSize();
    const int columns = static_cast<int>(boardSize.width);
    const int rows = static_cast<int>(boardSize.height);
    blocks.assign(static_cast<size_t>(columns * rows), Block{});
    for (int index = 0; index < columns * rows; ++index) {
        Block& block = blocks[index];
        block.index = index;
        block.row = index / columns;
        block.col = index % columns;
        block.position = Vec2((block.col + 0.5f) * cellSide, (block.row + 0.5f) * cellSide);
    }
    return true;
}

// The board area and its three layers, centred on the screen until the level's display places it.
void GameScene::buildDisplay() {
    readRoleBonuses();
    const Size screen = getContentSize();
    boardArea = Layer::create();
    boardArea->setContentSize(kBoardAreaSize);
    boardArea->setPosition((screen.width - kBoardAreaSize.width) / 2, (screen.height - kBoardAreaSize.height) / 2);
    addChild(boardArea);

    const Size layerSize(boardSize.width * cellSide, boardSize.height * cellSide);
    const Vec2 layerOrigin((kBoardAreaSize.width - layerSize.width) / 2, (kBoardAreaSize.height - layerSize.height) / 2);
    for (Layer** layer : {&underLayer, &pieceLayer, &overLayer}) {
        *layer = Layer::create();
        (*layer)->setContentSize(layerSize);
        (*layer)->setPosition(layerOrigin);
        boardArea->addChild(*layer);
    }
    boardCentre = Vec2(layerSize.width / 2, layerSize.height / 2);
}

BoardState GameScene::boardState() const {
    BoardState board = BoardState::sized(static_cast<int>(boardSize.width), static_cast<int>(boardSize.height));
    for (const Block& block : blocks) board.cells[block.index].exists = block.exists;
    return board;
}
