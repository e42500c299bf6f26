// The placement rules that lay mechanisms the board's rules can use: mirrored copies, pearl
// creators over collectors of full columns, pearls only above a collector, channels across gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/levels/DesignBoard.h"
#include "tools/levels/Placement.h"

namespace {

// Five columns, five rows; column 0 has a hole in its middle, column 2 a gap of two rows.
DesignBoard board() {
    std::string error;
    const auto shapes = parseShapes("[test]\n#####\n#####\n-#-##\n##-##\n#####\n", &error);
    EXPECT_TRUE(shapes) << error;
    return shapes->at("test");
}

int gid(const std::string& token) { return parseCellToken(token)->front(); }

std::set<int> cellsHolding(const DesignBoard& b, const std::string& token) {
    std::set<int> cells;
    for (size_t i = 0; i < b.stacks.size(); ++i)
        if (std::count(b.stacks[i].begin(), b.stacks[i].end(), gid(token))) cells.insert(int(i));
    return cells;
}

TEST(Placement, MirroredCopiesComeInPairsAcrossTheMiddle) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        DesignBoard b = board();
        std::string error;
        ASSERT_TRUE(applyPlacement(b, "mirror;sk:5", seed, &error)) << error;
        const std::set<int> sharks = cellsHolding(b, "sk");
        EXPECT_EQ(sharks.size(), 5u);
        for (int cell : sharks) {
            const int twin = cell / 5 * 5 + (4 - cell % 5);
            EXPECT_TRUE(sharks.count(twin)) << "seed " << seed << ": cell " << cell << " without its mirror " << twin;
        }
    }
}

TEST(Placement, PearlsGoOverCollectorsOfFullColumns) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        DesignBoard b = board();
        std::string error;
        ASSERT_TRUE(applyPlacement(b, "col:2;crt:1;bp:3", seed, &error)) << error;
        ASSERT_EQ(b.collectorColumns.size(), 2u);
        for (int column : b.collectorColumns) EXPECT_TRUE(column == 1 || column == 3 || column == 4) << column;
        ASSERT_EQ(b.creatorColumns.size(), 1u);
        EXPECT_TRUE(std::count(b.collectorColumns.begin(), b.collectorColumns.end(), b.creatorColumns[0]));
        for (int cell : cellsHolding(b, "bp"))
            EXPECT_TRUE(std::count(b.collectorColumns.begin(), b.collectorColumns.end(), cell % 5)) << cell;
    }
    DesignBoard b = board();
    std::string error;
    EXPECT_FALSE(applyPlacement(b, "crt:1", 1, &error)) << "a creator needs a collector below its column";
    EXPECT_FALSE(applyPlacement(b, "col:4", 1, &error)) << "only three columns run from top to bottom";
}

TEST(Placement, ChannelsCarryDownAcrossGaps) {
    DesignBoard b = board();
    std::string error;
    ASSERT_TRUE(applyPlacement(b, "channel:2", 7, &error)) << error;
    // Column 0: above its hole row 3, below it row 1; column 2: row 3 over the gap, row 0 under it.
    const std::set<int> in = cellsHolding(b, "in1"), out = cellsHolding(b, "out1");
    const std::set<int> in2 = cellsHolding(b, "in2"), out2 = cellsHolding(b, "out2");
    EXPECT_EQ(in, (std::set<int>{15}));
    EXPECT_EQ(out, (std::set<int>{5}));
    EXPECT_EQ(in2, (std::set<int>{17}));
    EXPECT_EQ(out2, (std::set<int>{2}));
    EXPECT_FALSE(applyPlacement(b, "channel:3", 7, &error)) << "only two columns have a gap";
}

}  // namespace
