/*
 * Works out crawl routes in two passes. The first scans the board for snails free to move and
 * walks each along the first way that gives it a route; snails without one go into a list of
 * blocked cells. The second takes the routes in the same order and cuts back those whose last cell
 * is blocked, adding each stop short of a way's end to that list, so earlier snails take
 * precedence.
 */
#include "level/rules/SnailRules.h"

#include <algorithm>
#include <optional>

#include "level/rules/CellRules.h"

namespace {

// The cells a snail would pass on one way, before the others are kept apart from it.
std::optional<SnailPlan> planOnWay(const BoardState& board, const std::vector<int>& way, int wayIndex,
                                   int snail, bool fast) {
    const auto at = std::find(way.begin(), way.end(), snail);
    if (at == way.end()) return std::nullopt;
    SnailPlan plan{snail, fast, wayIndex, {}, false};
    // The walk begins behind the snail, so a snail on the last cell of a way gets no route from it
    // and plan tries the next way.
    for (auto next = at + 1; next != way.end(); ++next) {
        const BoardCell& cell = board.cells[*next];
        if (cell.mainPiece && cell.mainPiece->kind == Butterfly) break;
        if (!fast && (SnailRules::litTile(cell) < 0 || CellRules::hasClosedDoor(cell))) break;
        plan.cells.push_back(*next);
    }
    if (plan.cells.empty()) return std::nullopt;
    plan.reachesEnd = plan.cells.back() == way.back();
    return plan;
}

}  // namespace

int SnailRules::litTile(const BoardCell& cell) {
    for (size_t i = 0; i < cell.overlays.size(); ++i)
        if (cell.overlays[i].kind == SnailWay && cell.overlays[i].status == kLit) return static_cast<int>(i);
    return -1;
}

std::vector<SnailPlan> SnailRules::plan(const BoardState& board, const std::vector<std::vector<int>>& snailWays) {
    std::vector<SnailPlan> plans;
    std::vector<int> blocked;
    for (const BoardCell& cell : board.cells) {
        if (!cell.exists || !cell.mainPiece || cell.mainPiece->kind != Snail || CellRules::hasClosedDoor(cell))
            continue;
        const bool fast = cell.mainPiece->status == kFast;
        std::optional<SnailPlan> planned;
        for (size_t way = 0; way < snailWays.size() && !planned; ++way)
            planned = planOnWay(board, snailWays[way], static_cast<int>(way), cell.index, fast);
        if (planned) plans.push_back(std::move(*planned));
        else blocked.push_back(cell.index);
    }
    // Two snails never stop on one cell: a later one stops short of an earlier one's goal.
    const auto isBlocked = [&blocked](int cell) {
        return std::find(blocked.begin(), blocked.end(), cell) != blocked.end();
    };
    std::vector<SnailPlan> moving;
    for (SnailPlan& plan : plans) {
        // Routes to the way's end are neither shortened nor entered as blocked. For the others,
        // cells {4, 5, 6} with 5 and 6 blocked leave {4}, and 4 is then blocked for later snails.
        if (!plan.reachesEnd) {
            while (!plan.cells.empty() && isBlocked(plan.cells.back())) plan.cells.pop_back();
            if (plan.cells.empty()) {
                blocked.push_back(plan.snail);
                continue;
            }
            blocked.push_back(plan.cells.back());
        }
        moving.push_back(std::move(plan));
    }
    return moving;
}
