/*
 * Turns a level description into the starting board in one run of steps over a shared Building.
 * The objects are first sorted by cell, then single pieces are made, the 2 × 2 pieces are laid
 * over them, and side effects such as paralysis are taken from what remains. Snail ways and
 * conveyors are traced from cells noted while the overlays were built. The steps depend on one
 * another's collected sets and maps, so their order in build() matters. All random draws come from
 * the generator passed in.
 */
#include "level/rules/BoardBuilder.h"

#include <algorithm>
#include <map>
#include <set>

#include "level/rules/BoardPaths.h"
#include "level/rules/PieceKinds.h"
#include "level/rules/RandomEngine.h"
#include "level/rules/TrainingElementExtra.h"

namespace {

constexpr int32_t kSnailWayBegin = 0;
constexpr int32_t kSnailWayEnd = 1;

// Everything the building collects on its way; only `board` is kept.
class Building {
public:
    // The level and the generator are held by reference and must outlive this object. Cells are
    // made for the whole grid in the order of grid_, so an index means the same cell in both.
    Building(const BoardLevel& level, RandomEngine& random)
        : level_(level), random_(random), grid_(BoardState::sized(level.columns, level.rows)) {
        board_.columns = level.columns;
        board_.rows = level.rows;
        for (const BoardCell& place : grid_.cells) {
            BuiltCell& cell = board_.cells.emplace_back();
            cell.index = place.index;
            cell.row = place.row;
            cell.col = place.col;
            cell.position = centreOf(place.row, place.col);
        }
    }

    void readObjects(const NewElementCheck& isNewElement);
    void buildCells();
    void placeBigPieces();
    void applyMainPieces();
    void paralyse();
    void traceSnailWays();
    void traceConveyors();
    void placeCollectors();
    void noteTrainingLights();

    BuiltBoard take() { return std::move(board_); }

private:
    engine::Vec2 centreOf(int row, int col) const {
        // Row 0 is the bottom row: with a side of 80, row 0 and column 2 give the centre (200,
        // 40).
        return {(col + 0.5f) * level_.cellSide, (row + 0.5f) * level_.cellSide};
    }
    PieceSpec pieceAt(ElementType kind, int32_t status, engine::Vec2 position) const {
        PieceSpec spec;
        spec.record.kind = kind;
        spec.record.status = status;
        spec.position = position;
        return spec;
    }
    void buildCell(BuiltCell& cell, const std::vector<ElementSpec>& specs);
    void addOverlay(BuiltCell& cell, const ElementSpec& spec, ElementType& pendingKind, int32_t& mainStatus);

    const BoardLevel& level_;
    RandomEngine& random_;
    BoardState grid_;   // for neighbour look-ups
    BuiltBoard board_;

    std::map<int, std::vector<ElementSpec>> specsByCell_;   // cells of the board, ascending
    std::map<int, int> collectorCells_;                     // column → collector objects below it
    std::vector<std::pair<ElementType, std::array<int, 4>>> groups_;
    std::set<int> wayCells_, endCells_, eelHouses_;
    std::map<int, int32_t> conveyors_, ends_;
    std::vector<int> toParalyse_;
};

void Building::readObjects(const NewElementCheck& isNewElement) {
    const int columns = level_.columns;
    const int rows = level_.rows;
    std::set<int> asked;
    for (const LevelObject& object : level_.objects) {
        // Must come before the cell number is computed, as a column outside the board would
        // otherwise land in a neighbouring row.
        if (object.column < 0 || object.column >= columns) continue;
        if (object.pearlCreator) {
            // A pearl creator counts only in the row just above the top one. The continue below
            // also keeps it out of the new-element question.
            if (object.row != rows) continue;
            // One entry per column: the refill alternates pearls only between different columns.
            if (std::find(board_.pearlCreatorColumns.begin(), board_.pearlCreatorColumns.end(), object.column) ==
                board_.pearlCreatorColumns.end()) {
                board_.pearlCreatorColumns.push_back(object.column);
            }
            continue;
        }
        const ElementSpec& spec = object.spec;
        const int cell = object.row * columns + object.column;
        // Row -1 lies just under the board and takes collectors alone; the cell number computed
        // above is not used for it.
        if (object.row == -1) {
            if (spec.type != BlackPearlCollector) continue;
            ++collectorCells_[object.column];
        } else if (object.row < 0 || object.row >= rows || spec.type == BlackPearlCollector) {
            continue;
        } else if (PieceKinds::isBigPiece(spec.type)) {
            // The object names the bottom-left of its square; one that would reach past the top
            // row or the last column is no piece.
            if (object.row >= rows - 1 || object.column >= columns - 1) continue;
            // With 9 columns, an object at row 2, column 3 is cell 21, and its quarters are 30,
            // 31, 21 and 22: top-left, top-right, bottom-left, bottom-right.
            groups_.push_back({spec.type, {cell + columns, cell + columns + 1, cell, cell + 1}});
        } else {
            specsByCell_[cell].push_back(spec);
        }
        const int key = BoardBuilder::newElementKey(spec);
        // The key is put in the set before the question, so each key is asked about at most once
        // however many objects share it. Key 0 is never asked, and an empty function reports
        // nothing. Objects dropped above do not get this far.
        if (key != 0 && asked.insert(key).second && isNewElement && isNewElement(key)) {
            board_.newElements.push_back(spec);
        }
    }
}

void Building::buildCells() {
    // The map runs in ascending cell order, which fixes the order of the random draws: the same
    // generator state and level give the same pieces.
    for (const auto& [index, specs] : specsByCell_) buildCell(board_.cells[index], specs);
}

void Building::buildCell(BuiltCell& cell, const std::vector<ElementSpec>& specs) {
    cell.exists = true;
    // Random stands for "no piece named yet". If it is still there after the loop, a colour is
    // drawn.
    ElementType pendingKind = Random;
    int32_t mainStatus = 0;
    int32_t colourStatus = Normal;
    for (const ElementSpec& spec : specs) {
        if (!PieceKinds::fillsCell(spec.type, spec.status)) {
            // This may set the pending piece to a snail, replacing one named earlier; the next
            // branch then keeps later specs from replacing it.
            addOverlay(cell, spec, pendingKind, mainStatus);
        } else if (pendingKind == Snail) {
            // A snail-way begin holds its snail whatever else the cell names.
        } else if (spec.type == SadFish) {
            // The sad and colourful entries set a status and leave the kind open, so a cell with
            // SadFish alone gets a drawn colour that is sad.
            colourStatus = Sad;
        } else if (spec.type == ColorfulFish) {
            colourStatus = Colorful;
        } else {
            pendingKind = spec.type;
            mainStatus = spec.status;
        }
    }

    ElementType kind = pendingKind;
    if (kind == Random) {
        // Without colours the cell exists and keeps its overlays but has no main piece. Later
        // steps must allow for that.
        if (level_.levelColours.empty()) {
            board_.colourMissing = true;
            return;
        }
        const int last = static_cast<int>(level_.levelColours.size()) - 1;
        kind = level_.levelColours[random_.uniformInt(0, last)];
    }
    // The comparison relies on the enum order: kinds before Hedgehog take the colour status, the
    // rest the status their object gave.
    PieceSpec piece = pieceAt(kind, kind < Hedgehog ? colourStatus : mainStatus, cell.position);
    if (level_.targetType == TargetTraining && PieceKinds::isFish(kind) && piece.record.status == Normal &&
        random_.canonical() < BoardBuilder::kTrainingLightChance) {
        piece.record.trainingExtra = ExtraLight;
    }
    BoardBuilder::placeMain(piece);
    cell.mainPiece = piece;
}

void Building::addOverlay(BuiltCell& cell, const ElementSpec& spec, ElementType& pendingKind, int32_t& mainStatus) {
    PieceSpec overlay = pieceAt(spec.type, spec.status, cell.position);
    const int index = cell.index;
    switch (spec.type) {
    case Conveyor:
        // Shown again only where a conveyor line runs over it.
        overlay.visible = false;
        // Kept by cell for traceConveyors(), which runs once all cells are built. A second
        // conveyor on the same cell would replace the first direction.
        conveyors_[index] = spec.status;
        break;
    case ConveyorEnd:
        ends_[index] = spec.status;
        break;
    case Channel:
        overlay.record.tag = spec.tag;
        board_.channels[spec.tag][spec.status] = index;
        break;
    case Line: {
        // The status is the side the barrier lies on. One facing the board's edge has no neighbour
        // and is not recorded.
        const int blocked = grid_.neighbour(index, static_cast<GEOrientation>(spec.status));
        if (spec.status >= OrientationUp && spec.status <= OrientationLeft && blocked >= 0) {
            board_.swapBarriers[index].push_back(blocked);
        }
        break;
    }
    case SnailWay:
        wayCells_.insert(index);
        break;
    case ElectricEelHouse:
        eelHouses_.insert(index);
        break;
    default:
        break;
    }
    BoardBuilder::placeOverlay(overlay);
    cell.overlays.push_back(overlay);

    // Both ends of a snail way also show an ordinary way tile, added after the end's own overlay.
    // The cell goes into endCells_ or starts a way, not into wayCells_.
    if (spec.type != SnailWayEnds) return;
    PieceSpec way = pieceAt(SnailWay, 0, cell.position);
    BoardBuilder::placeOverlay(way);
    cell.overlays.push_back(way);
    if (spec.status == kSnailWayBegin) {
        pendingKind = Snail;
        mainStatus = 0;
        // The way starts as its first cell alone; traceSnailWays() hands it on by reference to be
        // completed.
        board_.snailWays.push_back({index});
    } else if (spec.status == kSnailWayEnd) {
        endCells_.insert(index);
    }
}

void Building::placeBigPieces() {
    for (const auto& [kind, cells] : groups_) {
        const BuiltCell& bottomLeft = board_.cells[cells[2]];
        BigPiece big;
        // Half a side in both directions from the bottom-left centre is the middle of the square:
        // (40, 40) becomes (80, 80) with a side of 80.
        big.piece = pieceAt(kind, 0, bottomLeft.position + engine::Vec2(level_.cellSide, level_.cellSide) * 0.5f);
        big.piece.layer = BoardLayer::Under;
        big.piece.depth = 2;
        big.cells = cells;
        board_.bigPieces.push_back(big);
        for (int quarter = 0; quarter < 4; ++quarter) {
            BuiltCell& cell = board_.cells[cells[quarter]];
            // A big piece creates its cells even where no other object named them. Overlays
            // already there stay.
            cell.exists = true;
            // The quarter takes the cell whatever the objects gave it.
            PieceSpec piece = pieceAt(kind, quarter + 1, cell.position);
            BoardBuilder::placeMain(piece);
            cell.mainPiece = piece;
        }
    }
}

// What a main piece brings to the board is taken from the pieces that stay after the 2 × 2
// quarters took their cells, so a replaced pearl, eel or butterfly leaves nothing behind.
void Building::applyMainPieces() {
    for (const BuiltCell& cell : board_.cells) {
        if (!cell.exists) continue;
        // Random here means that the cell has no main piece, so none of the kinds below match.
        const ElementType kind = cell.mainPiece ? cell.mainPiece->record.kind : Random;
        if (kind == ElectricEel) {
            // The cells around an eel are collected now and changed in paralyse(). A cell next to
            // two eels is listed twice.
            for (int around : grid_.surrounding(cell.index)) toParalyse_.push_back(around);
        } else if (kind == Butterfly && !board_.piranhaCell) {
            board_.piranhaCell = cell.index;
        } else if (kind == BlackPearl && level_.hasPearlTarget) {
            ++board_.blackPearlsOnBoard;
            // Overwritten by each counted pearl, so it ends as the column of the one with the
            // highest cell index.
            board_.lastPearlColumn = cell.col;
        }
        // A house is listed while something other than an eel stands in its cell.
        if (eelHouses_.count(cell.index) && kind != ElectricEel) board_.eelHouseCells.push_back(cell.index);
    }
}

void Building::paralyse() {
    for (int index : toParalyse_) {
        std::optional<PieceSpec>& piece = board_.cells[index].mainPiece;
        // Skips empty cells, pieces that are no fish, and fish already paralysed, which covers
        // cells listed twice.
        if (!piece || !PieceKinds::isFish(piece->record.kind) || piece->record.status == Paralysis) continue;
        // A status change drops the fish's marks.
        piece->record.status = Paralysis;
        piece->record.multiple = 0;
        piece->record.trainingExtra = 0;
    }
}

void Building::traceSnailWays() {
    for (std::vector<int>& way : board_.snailWays) {
        BoardPaths::findSnailWay(way, wayCells_, endCells_, level_.columns, level_.rows);
    }
}

void Building::traceConveyors() {
    for (const auto& [end, direction] : ends_) {
        // A line is traced starting from its end cell and kept only if findConveyor() reports
        // success.
        std::vector<int> line = {end};
        if (BoardPaths::findConveyor(line, conveyors_, ends_, level_.columns, level_.rows)) {
            board_.conveyorLines.push_back(line);
        }
    }
    for (const std::vector<int>& line : board_.conveyorLines) {
        int shown = 0;
        for (int index : line) {
            for (PieceSpec& overlay : board_.cells[index].overlays) {
                if (overlay.record.kind != Conveyor) continue;
                overlay.visible = true;
                // Every second tile one frame on, so that neighbouring tiles alternate; a tile
                // on two lines turns twice, which is no turn.
                if (shown++ % 2 == 1) overlay.toggled = !overlay.toggled;
                break;
            }
        }
    }
}

void Building::placeCollectors() {
    for (const auto& [column, count] : collectorCells_) {
        board_.pearlCollectorColumns.push_back(column);
        const engine::Vec2 bottom = centreOf(0, column);
        // The lower edge of row 0 is y = 0, so the collector sits at -kCollectorDrop, centred
        // under its column.
        PieceSpec collector = pieceAt(BlackPearlCollector, 0,
                                      {bottom.x, bottom.y - level_.cellSide / 2 - BoardBuilder::kCollectorDrop});
        collector.layer = BoardLayer::BoardArea;
        collector.depth = 1;
        board_.pearlCollectors.push_back(collector);
    }
}

// Has to follow the big pieces and the paralysis, since both can take away a light that
// buildCell() gave.
void Building::noteTrainingLights() {
    for (const BuiltCell& cell : board_.cells) {
        if (cell.mainPiece && cell.mainPiece->record.trainingExtra == ExtraLight) {
            board_.trainingLightCells.push_back(cell.index);
        }
    }
}

}  // namespace

BuiltBoard BoardBuilder::build(const BoardLevel& level, RandomEngine& random, const NewElementCheck& isNewElement) {
    // A board size out of range gives a default-constructed result, before any random number is
    // drawn.
    if (level.columns < 1 || level.columns > kMaxSide || level.rows < 1 || level.rows > kMaxSide) return {};
    Building building(level, random);
    building.readObjects(isNewElement);
    building.buildCells();
    // Big pieces go after the single ones to overwrite them, and before applyMainPieces(), which
    // must see the final pieces. Placed later, they would leave replaced eels paralysing their
    // neighbours and replaced pearls counted.
    building.placeBigPieces();
    building.applyMainPieces();
    building.paralyse();
    building.traceSnailWays();
    building.traceConveyors();
    building.placeCollectors();
    building.noteTrainingLights();
    return building.take();
}
