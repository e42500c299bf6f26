// The board of a play: its cells, the pieces made from the built board, the board area with its
// three layers, and the rule view of the pieces.
#include <algorithm>

#include "common/CommonUtils.h"
#include "engine/core/Format.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelObjects.h"
#include "level/rules/BoardBuilder.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "model/Course.h"

using namespace engine;

namespace {

constexpr const char* kLogTag = "GameScene";
const Size kBoardAreaSize(763, 779);
constexpr float kTallBoardDrop = 88;

}  // namespace

// Makes no nodes; it only fills `built`. The level's colours, target and cell side must be set
// beforehand, since the builder receives them here. `built` is filled even when the result is
// false.
bool GameScene::buildBoard(TMXTiledMap* map, BuiltBoard& built) {
    // Counted in cells, not points; multiplied by `cellSide` when the layers are sized.
    boardSize = map->getMapSize();
    BoardLevel level;
    level.objects = LevelObjects::read(map);
    level.columns = static_cast<int>(boardSize.width);
    level.rows = static_cast<int>(boardSize.height);
    level.levelColours = levelColours;
    level.targetType = targetType;
    level.hasPearlTarget = hasPearlTarget;
    level.cellSide = cellSide;
    built = BoardBuilder::build(level, randomEngine, Course::elementNeedCourseAndOver);
    // none_of is also true for an empty list, so a map without cells is refused as well.
    if (std::none_of(built.cells.begin(), built.cells.end(), [](const BuiltCell& cell) { return cell.exists; })) {
        // `levelIndex` starts at 0, so index 0 is logged as level 1.
        logDebug(kLogTag, format("level %d refused: no cell of the board exists", levelIndex + 1));
        return false;
    }
    return true;
}

// Step 7: the backgrounds, the role area, the board area with its grid, layers and pieces, the
// figures above the board and the top bar, in the order they are drawn.
void GameScene::buildDisplay(const BuiltBoard& built) {
    // The layers must exist before placePieces, because makePiece adds nodes to them.
    // buildBackgrounds runs early since its result positions the board area and the figures.
    readRoleBonuses();
    const float lowerEdge = buildBackgrounds();
    buildRoleArea();
    buildBoardLayers(built, lowerEdge);
    placePieces(built);
    showFigures(lowerEdge);
    buildTopBar();
    buildPropsBar();
}

// The board area hangs from the lower background's top; its layers are centred on the grid.
void GameScene::buildBoardLayers(const BuiltBoard& built, float lowerEdge) {
    const Size screen = getContentSize();
    const float drop = CommonUtils::designiPhoneX() ? kTallBoardDrop : 0;
    boardArea = Layer::create();
    boardArea->setContentSize(kBoardAreaSize);
    // With the lower edge at 1000, the area's bottom lies at 1000 - 779 = 221, or at 133 with the
    // drop.
    boardArea->setPosition((screen.width - kBoardAreaSize.width) / 2, lowerEdge - kBoardAreaSize.height - drop);
    addChild(boardArea);
    buildGridPicture(built);

    const Size layerSize(boardSize.width * cellSide, boardSize.height * cellSide);
    // Nine columns of 80 points make 720, so the layers start at (763 - 720) / 2 = 21.5 from the
    // left.
    const Vec2 layerOrigin((kBoardAreaSize.width - layerSize.width) / 2, (kBoardAreaSize.height - layerSize.height) / 2);
    // Added in this order so that pieces cover the under layer and effects cover the pieces. The
    // grid picture is built before them.
    for (Layer** layer : {&underLayer, &pieceLayer, &overLayer}) {
        *layer = Layer::create();
        (*layer)->setContentSize(layerSize);
        (*layer)->setPosition(layerOrigin);
        boardArea->addChild(*layer);
    }
    // In the layers' own points, so it has to be converted before use in another node.
    boardCentre = Vec2(layerSize.width / 2, layerSize.height / 2);
}

Node* GameScene::layerOf(BoardLayer layer) const {
    switch (layer) {
    case BoardLayer::Under: return underLayer;
    case BoardLayer::Piece: return pieceLayer;
    case BoardLayer::Over: return overLayer;
    case BoardLayer::BoardArea: return boardArea;
    }
    return pieceLayer;
}

// The marks come after create(), which resets them, and they take effect only on colour fish of
// status Normal.
GameElement* GameScene::makePiece(const PieceSpec& spec) {
    GameElement* piece = GameElement::create(spec.record.kind, spec.record.status);
    piece->setTag(spec.record.tag);
    piece->pieceId = nextPieceId++;
    if (spec.record.trainingExtra != ExtraNone)
        piece->setTrainingExtra(static_cast<TrainingElementExtra>(spec.record.trainingExtra));
    if (spec.record.multiple > 0) piece->setMultiple(spec.record.multiple);
    // Collectors are placed in board-layer points; the board area holds the layers.
    const Vec2 offset = spec.layer == BoardLayer::BoardArea ? pieceLayer->getPosition() : Vec2::ZERO;
    piece->setPosition(spec.position + offset);
    piece->setVisible(spec.visible);
    layerOf(spec.layer)->addChild(piece, spec.depth);
    // For a conveyor this swaps the frame; for a door it also flips the status it was created
    // with.
    if (spec.toggled) piece->startAnimation(true);
    return piece;
}

void GameScene::placePieces(const BuiltBoard& built) {
    // One block per built cell. `cell.index` is used as the subscript, so it must stay below the
    // number of cells.
    blocks.assign(built.cells.size(), Block{});
    for (const BuiltCell& cell : built.cells) {
        Block& block = blocks[cell.index];
        block.exists = cell.exists;
        block.index = cell.index;
        block.row = cell.row;
        block.col = cell.col;
        block.position = cell.position;
        if (cell.mainPiece) block.mainElement = makePiece(*cell.mainPiece);
        for (const PieceSpec& overlay : cell.overlays) block.subElements.push_back(makePiece(overlay));
    }
    // The single node is the key and its cells are the value; bigPieceCheck skips an entry that
    // does not have exactly four.
    for (const BigPiece& big : built.bigPieces)
        bigPieces[makePiece(big.piece)] = std::vector<int>(big.cells.begin(), big.cells.end());
    // The returned pointers are not kept; the board area holds the collectors.
    for (const PieceSpec& collector : built.pearlCollectors) makePiece(collector);

    eelHouseCells = built.eelHouseCells;
    snailWays = built.snailWays;
    conveyorLines = built.conveyorLines;
    pearlCreatorColumns = built.pearlCreatorColumns;
    pearlCollectorColumns = built.pearlCollectorColumns;
    for (const auto& [group, ends] : built.channels)
        for (const auto& [type, cell] : ends) channels[group][static_cast<ChannelType>(type)] = cell;
    swapBarriers = built.swapBarriers;
    blackPearlsOnBoard = built.blackPearlsOnBoard;
    lastPearlColumn = built.lastPearlColumn;
    newElements = built.newElements;
    if (built.piranhaCell) {
        // The role area takes it in the same step of init.
        piranha = GameElement::create(Piranha, 0);
        // The piranha draws its id from the same counter, after all the board's pieces, but is
        // added to no layer here.
        piranha->pieceId = nextPieceId++;
    }
}

// Builds a new snapshot on each call, so later changes to the blocks do not show in it; callers
// ask again after changing the board. Before placePieces there are no blocks, and the cells keep
// their default state.
BoardState GameScene::boardState() const {
    BoardState board = BoardState::sized(static_cast<int>(boardSize.width), static_cast<int>(boardSize.height));
    for (const Block& block : blocks) board.cells[block.index] = cellState(block);
    return board;
}
