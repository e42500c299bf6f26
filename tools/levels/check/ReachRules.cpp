// What the board's own rules can deliver: hedgehogs enough for the target, pearls that can reach
// a collector, channels that carry pieces down, cells the fall can feed, and creatures that do
// not grow where the refill enters.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Format.h"
#include "level/rules/FallRules.h"
#include "level/rules/PieceKinds.h"
#include "tools/levels/check/LevelRules.h"

namespace content_rules {
namespace {

std::string cellName(int cell) { return "cell " + std::to_string(cell); }

// Counts hedgehogs in units of the first stage: status 0 is worth 1, status 1 is worth 3 and a
// later one 9. Two of status 0 and one of status 1 make 5. Objects outside the rows are skipped.
int hedgehogsWorth(const CheckedLevel& level) {
    int worth = 0;
    for (const LevelObject& object : level.objects) {
        if (object.spec.type != Hedgehog || object.row < 0 || object.row >= level.rows) continue;
        worth += object.spec.status == 0 ? 1 : object.spec.status == 1 ? 3 : 9;
    }
    return worth;
}

// The part of the refill weight that belongs to one kind: weight 3 out of a total of 12 gives
// 0.25. Entries of the same kind add up, and a table without weight gives 0 instead of a division
// by zero.
double refillShare(const CheckedLevel& level, ElementType kind) {
    double total = 0, share = 0;
    for (size_t i = 0; i < level.refillTable.refillTypes.size(); ++i) {
        total += level.refillTable.refillWeights[i];
        if (level.refillTable.refillTypes[i] == kind) share += level.refillTable.refillWeights[i];
    }
    return total > 0 ? share / total : 0;
}

// Estimates the most hedgehogs that can reach the last stage: what stands on the board plus what
// the refill is expected to bring, divided by the 9 units one of them takes. With 12 units on the
// board and 60 expected from the refill the ceiling is 8, so a target of 9 is reported. It is an
// expected value, not a bound on a lucky run.
void checkHedgehogCeiling(const CheckedLevel& level, const std::string& where, Violations& out) {
    const auto target = level.targets.find(Hedgehog);
    if (target == level.targets.end() || level.targetType != TargetCollect) return;
    const int onBoard = hedgehogsWorth(level);
    const double share = refillShare(level, Hedgehog);
    // Hedgehogs from nowhere are the target rules' finding.
    if (onBoard == 0 && share == 0) return;
    // A time limit is turned into a number of moves, so that the refills per move apply to both
    // sorts of level.
    const double moves = level.limitType == LimitTime ? level.limit / kSecondsPerMove : level.limit;
    const double ceiling = (onBoard + share * kRefillsPerMove * moves) / 9;
    const int asked = target->second.targetCount;
    // The small addend keeps a quotient that rounding left just under a whole number, such as
    // 7.9999999999, from being floored to 7.
    const int most = static_cast<int>(std::floor(ceiling + 1e-9));
    if (asked > most)
        out.push_back({where, "hedgehog-reach",
                       engine::format("%d asked, at most %d can reach their last stage at %.1f refills a move", asked,
                                      most, kRefillsPerMove)});
}

// The lowest existing cell of each column, or −1.
int lowestRow(const BoardState& board, int column) {
    for (int row = 0; row < board.rows; ++row)
        if (board.exists(board.indexOf(row, column))) return row;
    return -1;
}

// Judges a pearl or creator by its own column alone: the column must have a collector and its
// lowest existing cell must be in row 0. If row 0 is a hole, lowestRow gives 1 or more, or −1 for
// an empty column, and the collector does not count.
void checkPearls(const CheckedLevel& level, const BoardState& board, const std::string& where, Violations& out) {
    const std::vector<int>& collectors = level.board.pearlCollectorColumns;
    // No collector at all is the target rules' finding.
    if (collectors.empty()) return;
    auto collected = [&](int column) {
        return lowestRow(board, column) == 0 && std::find(collectors.begin(), collectors.end(), column) != collectors.end();
    };
    for (int column : level.board.pearlCreatorColumns)
        if (!collected(column))
            out.push_back({where, "pearl-reach", "the creator over column " + std::to_string(column) +
                                                     " has no collector under a column reaching the bottom row"});
    for (const BoardCell& cell : board.cells)
        if (cell.mainPiece && cell.mainPiece->kind == BlackPearl && !collected(cell.col))
            out.push_back({where, "pearl-reach", "the pearl at " + cellName(cell.index) + " cannot reach a collector"});
}

// Gathers what FallRules::fall needs besides the board. The channel ends are keyed by ChannelType
// here, which is what the count and at calls below look up.
FallContext fallContext(const CheckedLevel& level) {
    FallContext context;
    for (const auto& [group, ends] : level.board.channels)
        for (const auto& [end, cell] : ends) context.channels[group][static_cast<ChannelType>(end)] = cell;
    context.swapBarriers = level.board.swapBarriers;
    context.refill = level.refillTable;
    context.pearlCreatorColumns = level.board.pearlCreatorColumns;
    return context;
}

// True as well for a level without channels, since all_of holds on an empty range; such a level
// still gets the feeding check.
bool channelsComplete(const FallContext& context) {
    return std::all_of(context.channels.begin(), context.channels.end(), [](const auto& group) {
        return group.second.count(ChannelIn) && group.second.count(ChannelOut);
    });
}

void checkChannelsDown(const CheckedLevel& level, const FallContext& context, const std::string& where, Violations& out) {
    for (const auto& [group, ends] : context.channels) {
        if (!ends.count(ChannelIn) || !ends.count(ChannelOut)) continue;
        const int in = ends.at(ChannelIn), exit = ends.at(ChannelOut);
        // Dividing a cell index by the column count gives its row, counted from the bottom. With 9
        // columns, an entrance at 40 (row 4) may lead to 22 (row 2), but an exit at 38 is in row 4
        // too and is reported.
        if (exit / level.columns >= in / level.columns)
            out.push_back({where, "channel-down", "group " + std::to_string(group) + " carries pieces from " +
                                                      cellName(in) + " up or across to " + cellName(exit)});
    }
}

// The board with every piece that a clear can take gone, doors open and seagrass cut: what the
// fall brings there from the refill is what the board can ever be fed.
BoardState clearedBoard(BoardState board) {
    // The board came in by value, so the caller's board keeps its pieces. A SeaGrassStack is the
    // one main piece that stays and goes on blocking its cell during the fall.
    for (BoardCell& cell : board.cells) {
        if (cell.mainPiece && cell.mainPiece->kind != SeaGrassStack) cell.mainPiece.reset();
        std::erase_if(cell.overlays, [](const PieceRecord& overlay) { return overlay.kind == SeaGrass; });
        for (PieceRecord& overlay : cell.overlays)
            if (overlay.kind == Door) overlay.status = 1;
    }
    return board;
}

// Runs one fall on the cleared board and reports the existing cells that are still empty
// afterwards. The constant seed and the fresh RefillState make the outcome the same on each run;
// which kinds fall does not matter, only whether a cell gets a piece. The cells share a single
// finding.
void checkFed(const BoardState& board, const FallContext& context, const std::string& where, Violations& out) {
    RandomEngine random(1);
    const FallResult fall = FallRules::fall(clearedBoard(board), context, RefillState{}, random);
    std::vector<int> unfed;
    for (const BoardCell& cell : fall.board.cells)
        if (cell.exists && !cell.mainPiece) unfed.push_back(cell.index);
    if (unfed.empty()) return;
    std::string cells;
    for (int cell : unfed) cells += (cells.empty() ? "" : ", ") + std::to_string(cell);
    out.push_back({where, "reach", "the fall from the refill never reaches cells " + cells});
}

void checkGrowersLow(const BoardState& board, const std::string& where, Violations& out) {
    for (const BoardCell& cell : board.cells) {
        // The two highest rows, where new pieces come in: rows 7 and 8 of 9.
        if (!cell.mainPiece || cell.row < board.rows - 2) continue;
        const ElementType kind = cell.mainPiece->kind;
        if (kind == Venom || kind == Octopus || kind == SeaGrassStack)
            out.push_back({where, "grower-row", "a growing creature in the top two rows at " + cellName(cell.index)});
    }
}

}  // namespace

void checkReach(const CheckedLevel& level, const std::string& where, Violations& out) {
    // Built once and shared by the checks below, which take them by const reference; checkFed
    // works on a cleared copy.
    const BoardState board = level.board.state();
    const FallContext context = fallContext(level);
    checkHedgehogCeiling(level, where, out);
    checkPearls(level, board, where, out);
    checkChannelsDown(level, context, where, out);
    // An unfinished channel is the mechanism rules' finding; the fall would only repeat it.
    if (channelsComplete(context)) checkFed(board, context, where, out);
    checkGrowersLow(board, where, out);
}

}  // namespace content_rules
