#include "level/rules/BoardPaths.h"

#include <functional>
#include <optional>

#include "level/rules/ElementType.h"

namespace {

struct Grid {
    int columns;
    int rows;
    int cells() const { return columns * rows; }
    bool lastColumn(int c) const { return c % columns == columns - 1; }
    bool firstColumn(int c) const { return c % columns == 0; }
    bool topRow(int c) const { return c / columns == rows - 1; }
    bool bottomRow(int c) const { return c / columns == 0; }
};

struct Search {
    std::function<std::vector<int>(int cell)> candidates;   // neighbours to try, in order
    std::function<bool(int from, int to)> reachesEnd;
    std::function<bool(int cell)> continues;                // a tile the path may run over
    std::function<bool(int cell, size_t length)> mayLeave;  // whether the path may go on from here
};

// Depth first from the path's last cell, first success wins. A cell whose search failed is not
// entered again: everything it could reach without the cells above it on the path it has already
// tried, and any later path still holds those cells, so it would fail again. The answer is that
// of the full backtracking search, without its exponential cost on wide fields of tiles.
bool extendPath(std::vector<int>& path, const Grid& grid, const Search& search) {
    if (path.empty() || grid.columns <= 0 || grid.rows <= 0) return false;
    const auto onGrid = [&grid](int c) { return c >= 0 && c < grid.cells(); };
    for (int cell : path) {
        if (!onGrid(cell)) return false;
    }
    std::vector<char> onPath(grid.cells(), 0), failed(grid.cells(), 0);
    for (int cell : path) onPath[cell] = 1;

    struct Frame {
        int cell;
        std::vector<int> next;
        size_t at = 0;
    };
    const size_t given = path.size();
    if (!search.mayLeave(path.back(), given)) return false;
    std::vector<Frame> stack;
    stack.push_back({path.back(), search.candidates(path.back())});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.at == frame.next.size()) {
            if (path.size() > given) {
                failed[frame.cell] = 1;
                onPath[frame.cell] = 0;
                path.pop_back();
            }
            stack.pop_back();
            continue;
        }
        const int next = frame.next[frame.at++];
        if (!onGrid(next) || onPath[next]) continue;
        if (search.reachesEnd(frame.cell, next)) {
            path.push_back(next);
            return true;
        }
        if (!search.continues(next) || failed[next]) continue;
        path.push_back(next);
        if (!search.mayLeave(next, path.size())) {
            failed[next] = 1;
            path.pop_back();
            continue;
        }
        onPath[next] = 1;
        stack.push_back({next, search.candidates(next)});
    }
    return false;
}

}  // namespace

bool BoardPaths::findSnailWay(std::vector<int>& way, const std::set<int>& wayCells, const std::set<int>& endCells,
                              int columns, int rows) {
    const Grid grid{columns, rows};
    Search search;
    search.candidates = [grid](int c) {
        std::vector<int> next;
        if (!grid.lastColumn(c)) next.push_back(c + 1);
        if (!grid.firstColumn(c)) next.push_back(c - 1);
        if (!grid.topRow(c)) next.push_back(c + grid.columns);
        if (!grid.bottomRow(c)) next.push_back(c - grid.columns);
        return next;
    };
    search.reachesEnd = [&endCells](int, int to) { return endCells.count(to) > 0; };
    search.continues = [&wayCells](int cell) { return wayCells.count(cell) > 0; };
    search.mayLeave = [](int, size_t) { return true; };
    return extendPath(way, grid, search);
}

bool BoardPaths::findConveyor(std::vector<int>& line, const std::map<int, int32_t>& conveyors,
                              const std::map<int, int32_t>& ends, int columns, int rows) {
    const Grid grid{columns, rows};
    const auto endOf = [&ends](int cell) -> std::optional<int32_t> {
        const auto found = ends.find(cell);
        if (found == ends.end()) return std::nullopt;
        return found->second;
    };
    const auto beltOf = [&conveyors](int cell) -> std::optional<int32_t> {
        const auto found = conveyors.find(cell);
        if (found == conveyors.end()) return std::nullopt;
        return found->second;
    };
    Search search;
    search.candidates = [grid, beltOf](int c) {
        std::vector<int> next;
        const std::optional<int32_t> belt = beltOf(c);
        if (!belt) return next;
        if (*belt != OrientationLeft && !grid.lastColumn(c)) next.push_back(c + 1);
        if (*belt != OrientationRight && !grid.firstColumn(c)) next.push_back(c - 1);
        if (*belt != OrientationDown && !grid.topRow(c)) next.push_back(c + grid.columns);
        if (*belt != OrientationUp && !grid.bottomRow(c)) next.push_back(c - grid.columns);
        return next;
    };
    search.reachesEnd = [endOf, beltOf](int from, int to) {
        const std::optional<int32_t> end = endOf(to);
        return end && *end == beltOf(from);
    };
    search.continues = [beltOf](int cell) { return beltOf(cell).has_value(); };
    search.mayLeave = [endOf, beltOf](int cell, size_t length) {
        const std::optional<int32_t> belt = beltOf(cell);
        if (!belt) return false;
        const std::optional<int32_t> end = endOf(cell);
        if (!end) return true;
        // An end tile under a belt is where a line starts: pointing against the belt.
        const bool rightAngle = (*end - *belt) % 2 != 0;
        return length == 1 && *end != *belt && !rightAngle;
    };
    return extendPath(line, grid, search);
}
