// The rules of the board's mechanisms: each must be complete, or it would stall or never end.
#include <map>
#include <set>

#include "level/rules/PieceKinds.h"
#include "tools/levels/check/LevelRules.h"

namespace content_rules {
namespace {

// Pearl creators are left out whatever their position. For other objects this is the test that the
// row and column lie inside the board, which the cell arithmetic further down relies on.
bool onBoard(const LevelObject& object, const CheckedLevel& level) {
    return !object.pearlCreator && object.row >= 0 && object.row < level.rows && object.column >= 0 &&
           object.column < level.columns;
}

std::string cellName(int cell) { return "cell " + std::to_string(cell); }

// A way is a list of cells starting where the snail path starts, so a list of one cell leads
// nowhere. The first cell names the way in the finding, which means a way must hold at least one
// cell.
void checkSnails(const CheckedLevel& level, const std::string& where, Violations& out) {
    for (const std::vector<int>& way : level.board.snailWays) {
        if (way.size() < 2) out.push_back({where, "snail", "the way from " + cellName(way.front()) + " reaches no end"});
    }
    // The cells are collected in a pass of their own because a snail may come before its way in
    // the object list. Ends count as part of the way.
    std::set<int> wayCells;
    for (const LevelObject& object : level.objects)
        if (object.spec.type == SnailWay || object.spec.type == SnailWayEnds) wayCells.insert(object.cell);
    for (const LevelObject& object : level.objects) {
        if (object.spec.type == Snail && !wayCells.count(object.cell))
            out.push_back({where, "snail", "a snail off the ways at " + cellName(object.cell)});
    }
}

// The lines were already traced in level.board. A belt whose cell is in none of them was not
// joined to a line, and that is what gets reported here.
void checkConveyors(const CheckedLevel& level, const std::string& where, Violations& out) {
    std::set<int> onLines;
    for (const std::vector<int>& line : level.board.conveyorLines) onLines.insert(line.begin(), line.end());
    for (const LevelObject& object : level.objects) {
        if (object.spec.type == Conveyor && onBoard(object, level) && !onLines.count(object.cell))
            out.push_back({where, "conveyor", "the belt at " + cellName(object.cell) + " is on no complete line"});
    }
}

// The piece's tag is the channel group and its status tells entrance from exit. Cells are kept in
// lists, so a second entrance in a group is noticed instead of replacing the first.
void checkChannels(const CheckedLevel& level, const std::string& where, Violations& out) {
    std::map<int32_t, std::map<int32_t, std::vector<int>>> groups;   // group → entrance/exit → cells
    for (const LevelObject& object : level.objects)
        if (object.spec.type == Channel && onBoard(object, level)) groups[object.spec.tag][object.spec.status].push_back(object.cell);
    for (const auto& [group, ends] : groups) {
        // The conditions below run from left to right: the lists are read only once both ends are
        // known to exist, and the cells are compared only when there is exactly one of each.
        const auto in = ends.find(ChannelIn), exit = ends.find(ChannelOut);
        const std::string name = "group " + std::to_string(group);
        if (in == ends.end() || exit == ends.end() || in->second.size() != 1 || exit->second.size() != 1)
            out.push_back({where, "channel", name + " has not exactly one entrance and one exit"});
        else if (in->second.front() == exit->second.front())
            out.push_back({where, "channel", name + " enters and leaves at " + cellName(in->second.front())});
    }
}

// Works in two passes: the first claims four cells for each 2 × 2 piece, the second looks for
// ordinary pieces on claimed cells. The second needs the finished map, since a small piece can
// come before the big one in the object list.
void checkBigPieces(const CheckedLevel& level, const std::string& where, Violations& out) {
    std::map<int, int> covered;   // cell → the big piece's bottom-left cell
    for (const LevelObject& object : level.objects) {
        if (!PieceKinds::isBigPiece(object.spec.type) || !onBoard(object, level)) continue;
        // The object's cell is the bottom-left of the four, so a piece in the last column or the
        // top row would stick out. It claims no cells then, because cell + 1 would wrap into the
        // next row.
        if (object.column + 1 >= level.columns || object.row + 1 >= level.rows) {
            out.push_back({where, "2x2", object.pieceName + " at " + cellName(object.cell) + " reaches off the board"});
            continue;
        }
        // Adding the column count goes one row up. On a board 9 columns wide, a piece at cell 20
        // covers 20, 21, 29 and 30.
        for (int cell : {object.cell, object.cell + 1, object.cell + level.columns, object.cell + level.columns + 1}) {
            // emplace fails when the cell is taken and leaves the first owner in place. Pieces at
            // 20 and 21 share two cells, 21 and 30, and so give two findings.
            if (!covered.emplace(cell, object.cell).second)
                out.push_back({where, "2x2", "two 2 × 2 pieces overlap at " + cellName(cell)});
        }
    }
    for (const LevelObject& object : level.objects) {
        // Only pieces that fill their cell conflict with a big piece; others may share the cell
        // with it.
        if (PieceKinds::isBigPiece(object.spec.type) || !onBoard(object, level)) continue;
        if (covered.count(object.cell) && PieceKinds::fillsCell(object.spec.type, object.spec.status))
            out.push_back({where, "2x2", object.pieceName + " fills " + cellName(object.cell) + " under a 2 × 2 piece"});
    }
}

void checkPieces(const CheckedLevel& level, const std::string& where, Violations& out) {
    const bool pearlTarget = level.targets.count(BlackPearl) != 0;
    const bool boss = level.targetType == TargetBoss;
    if (level.placesOnBoard(ElectricEelHouse) && !level.placesOnBoard(ElectricEel))
        out.push_back({where, "eel", "eel houses without eels"});
    if (!pearlTarget && !level.board.pearlCreatorColumns.empty())
        out.push_back({where, "pearl", "a pearl creator without a BlackPearl target"});
    if (!pearlTarget && level.placesOnBoard(BlackPearl))
        out.push_back({where, "pearl", "pearls on the board without a BlackPearl target"});
    for (const LevelObject& object : level.objects) {
        // Matched by the piece's name and before the board test, so it is also reported when the
        // object lies outside the board.
        if (object.pieceName == "Hedgehog_2")
            out.push_back({where, "hedgehog", "Hedgehog_2 at " + cellName(object.cell) + " would leave at the first settle"});
        if (object.spec.type != Butterfly || !onBoard(object, level)) continue;
        if (boss) out.push_back({where, "butterfly", "a butterfly on a boss level"});
        // Row 0 is the bottom row, so on a board of 9 rows this catches rows 7 and 8.
        if (object.row >= level.rows - 2)
            out.push_back({where, "butterfly", "a butterfly in the top two rows at " + cellName(object.cell)});
    }
}

}  // namespace

// The checks are independent of one another: they read the level and append to out, so their order
// only decides the order of the findings.
void checkMechanisms(const CheckedLevel& level, const std::string& where, Violations& out) {
    checkSnails(level, where, out);
    checkConveyors(level, where, out);
    checkChannels(level, where, out);
    checkBigPieces(level, where, out);
    checkPieces(level, where, out);
}

}  // namespace content_rules
