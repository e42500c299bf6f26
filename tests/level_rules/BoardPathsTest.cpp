// Following snail ways and conveyor belts: direction order, dead ends, and the same answer as a
// plain backtracking search on every small field of tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "level/rules/BoardPaths.h"
#include "level/rules/ElementType.h"
#include "level/rules/RandomEngine.h"

namespace {

using Cells = std::vector<int>;

// The search as it reads without the memory of failed cells: exponential, fine on small fields.
bool backtrackSnail(Cells& way, const std::set<int>& tiles, const std::set<int>& ends, int columns, int rows) {
    const int c = way.back();
    std::vector<int> next;
    if (c % columns != columns - 1) next.push_back(c + 1);
    if (c % columns != 0) next.push_back(c - 1);
    if (c / columns != rows - 1) next.push_back(c + columns);
    if (c / columns != 0) next.push_back(c - columns);
    for (int n : next) {
        if (std::find(way.begin(), way.end(), n) != way.end()) continue;
        if (ends.count(n)) {
            way.push_back(n);
            return true;
        }
        if (!tiles.count(n)) continue;
        way.push_back(n);
        if (backtrackSnail(way, tiles, ends, columns, rows)) return true;
        way.pop_back();
    }
    return false;
}

bool backtrackConveyor(Cells& line, const std::map<int, int32_t>& belts, const std::map<int, int32_t>& ends,
                       int columns, int rows) {
    const int c = line.back();
    if (!belts.count(c)) return false;
    const int32_t d = belts.at(c);
    if (ends.count(c)) {
        const int32_t e = ends.at(c);
        if (e == d || (e - d) % 2 != 0 || line.size() > 1) return false;
    }
    std::vector<int> next;
    if (d != OrientationLeft && c % columns != columns - 1) next.push_back(c + 1);
    if (d != OrientationRight && c % columns != 0) next.push_back(c - 1);
    if (d != OrientationDown && c / columns != rows - 1) next.push_back(c + columns);
    if (d != OrientationUp && c / columns != 0) next.push_back(c - columns);
    for (int n : next) {
        if (std::find(line.begin(), line.end(), n) != line.end()) continue;
        if (ends.count(n) && ends.at(n) == d) {
            line.push_back(n);
            return true;
        }
        if (!belts.count(n)) continue;
        line.push_back(n);
        if (backtrackConveyor(line, belts, ends, columns, rows)) return true;
        line.pop_back();
    }
    return false;
}

TEST(BoardPathsTest, SnailWayTriesRightLeftUpDown) {
    // 3 × 3, begin in the middle; ends all around, tiles nowhere: the first direction wins.
    const std::set<int> ends = {1, 3, 5, 7};
    Cells way = {4};
    EXPECT_TRUE(BoardPaths::findSnailWay(way, {}, ends, 3, 3));
    EXPECT_EQ(way, (Cells{4, 5}));
    way = {4};
    EXPECT_TRUE(BoardPaths::findSnailWay(way, {}, {3, 7, 1}, 3, 3));
    EXPECT_EQ(way, (Cells{4, 3}));
    // The row does not wrap: from the last column, c + 1 is the next row's first cell.
    way = {2};
    EXPECT_FALSE(BoardPaths::findSnailWay(way, {}, {3}, 3, 2));
    EXPECT_EQ(way, Cells{2});
}

TEST(BoardPathsTest, SnailWayLeavesADeadEndForTheNextDirection) {
    // 4 × 2: right of the begin a dead-end tile, the end reached over the top row.
    //   t t t E
    //   B t . .
    Cells way = {0};
    EXPECT_TRUE(BoardPaths::findSnailWay(way, {1, 4, 5, 6}, {7}, 4, 2));
    EXPECT_EQ(way, (Cells{0, 1, 5, 6, 7}));
}

TEST(BoardPathsTest, AWideFieldWithoutAnEndIsSearchedOnce) {
    std::set<int> tiles;
    for (int cell = 1; cell < 16 * 16; ++cell) tiles.insert(cell);
    Cells way = {0};
    EXPECT_FALSE(BoardPaths::findSnailWay(way, tiles, {}, 16, 16));
    EXPECT_EQ(way, Cells{0});

    std::map<int, int32_t> belts;
    for (int cell = 0; cell < 16 * 16; ++cell) belts[cell] = OrientationRight;
    Cells line = {0};
    EXPECT_FALSE(BoardPaths::findConveyor(line, belts, {{0, OrientationLeft}}, 16, 16));
    EXPECT_EQ(line, Cells{0});
}

TEST(BoardPathsTest, ConveyorNeverTurnsBackAgainstItsBelt) {
    // 3 × 2: a belt running right then up; an end tile left of the start is behind the belt.
    //   . . E(up)
    //   S → →(up)
    const std::map<int, int32_t> belts = {{0, OrientationRight}, {1, OrientationRight}, {2, OrientationUp}};
    Cells line = {0};
    EXPECT_TRUE(BoardPaths::findConveyor(line, belts, {{0, OrientationLeft}, {5, OrientationUp}}, 3, 2));
    EXPECT_EQ(line, (Cells{0, 1, 2, 5}));

    // An end of the wrong direction is no end; one under a belt mid-line stops the line there.
    line = {0};
    EXPECT_FALSE(BoardPaths::findConveyor(line, belts, {{0, OrientationLeft}, {5, OrientationLeft}}, 3, 2));
    line = {0};
    EXPECT_FALSE(BoardPaths::findConveyor(line, belts, {{0, OrientationLeft}, {1, OrientationUp}, {5, OrientationUp}},
                                          3, 2));
    line = {3};   // no belt under the start
    EXPECT_FALSE(BoardPaths::findConveyor(line, belts, {{3, OrientationLeft}}, 3, 2));
}

TEST(BoardPathsTest, SameAnswersAsPlainBacktracking) {
    RandomEngine random(2024);
    int waysFound = 0, linesFound = 0, longLines = 0;
    for (int round = 0; round < 400; ++round) {
        const int columns = random.uniformInt(1, 5);
        const int rows = random.uniformInt(1, 4);
        const int cells = columns * rows;
        std::set<int> tiles, ends;
        std::map<int, int32_t> belts, beltEnds;
        for (int cell = 0; cell < cells; ++cell) {
            const int roll = random.uniformInt(0, 9);
            if (roll < 6) tiles.insert(cell);
            if (roll == 6) ends.insert(cell);
            if (random.uniformInt(0, 4) > 0) belts[cell] = random.uniformInt(0, 3);
            if (random.uniformInt(0, 4) == 0) beltEnds[cell] = random.uniformInt(0, 3);
        }
        const int start = random.uniformInt(0, cells - 1);
        SCOPED_TRACE("round " + std::to_string(round));

        Cells way = {start}, expectedWay = {start};
        const bool found = backtrackSnail(expectedWay, tiles, ends, columns, rows);
        if (!found) expectedWay = {start};
        waysFound += found;
        EXPECT_EQ(BoardPaths::findSnailWay(way, tiles, ends, columns, rows), found);
        EXPECT_EQ(way, expectedWay);

        Cells line = {start}, expectedLine = {start};
        const bool ran = backtrackConveyor(expectedLine, belts, beltEnds, columns, rows);
        if (!ran) expectedLine = {start};
        linesFound += ran;
        longLines += expectedLine.size() > 2;
        EXPECT_EQ(BoardPaths::findConveyor(line, belts, beltEnds, columns, rows), ran);
        EXPECT_EQ(line, expectedLine);
    }
    // The fields must exercise both outcomes, not only dead ends.
    EXPECT_GT(waysFound, 40);
    EXPECT_GT(linesFound, 10);
    EXPECT_GT(longLines, 3);
}

}  // namespace
