// The whole fall as one function of the board and the generator: straight falls, diagonal slides
// beside unfed cells, channels, refills, pearls, leaving pieces and the guards of damaged levels.
#include <gtest/gtest.h>

#include "level/rules/FallRules.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

// A single kind with a positive weight makes each refill the same piece, so the expected boards do
// not depend on the seed.
RefillTable onlyKind(ElementType kind) { return {{kind}, {1.0}, {}}; }

FallContext refilledWith(ElementType kind) {
    FallContext context;
    context.refill = onlyKind(kind);
    return context;
}

// A wall is entered for both cells, so it is found from either side.
void addWall(FallContext& context, int a, int b) {
    context.swapBarriers[a].push_back(b);
    context.swapBarriers[b].push_back(a);
}

// Runs one complete fall with a new generator and an empty refill state, that is, with no pearl on
// the board and no earlier pearl column.
FallResult fallOf(const std::string& text, const FallContext& context, uint64_t seed = 1) {
    RandomEngine random(seed);
    return FallRules::fall(boardOf(text), context, {}, random);
}

std::string textOf(const FallResult& result) { return BoardText::format(result.board); }

TEST(FallRulesTest, BoardsAfterTheFall) {
    struct Case {
        const char* name;
        std::string board;
        FallContext context;
        std::string after;
    };
    FallContext walled = refilledWith(FishPurple);
    // Cell 4 is the centre and cell 1 the gap below it. P cannot drop through the wall, so W
    // slides from 5 into 1, B falls from 8 to 5 and a new P appears on 8.
    addWall(walled, 4, 1);
    FallContext freeExit;
    // The same channel is told twice and both must agree: here by number with its entrance and
    // exit cells, and in the board text by overlays with status 0 for the entrance and 1 for the
    // exit.
    freeExit.channels[1] = {{ChannelIn, 2}, {ChannelOut, 1}};
    FallContext topExit = refilledWith(FishPurple);
    topExit.channels[1] = {{ChannelOut, 2}};
    FallContext nothingToDraw;
    // Neither weight is above zero, so no kind can be drawn. The fish already on the board still
    // falls.
    nothingToDraw.refill = {{FishRed, FishBlue}, {0.0, -1.0}, {FishRed, FishBlue}};
    const Case cases[] = {
        {"a column falls and the top refills", "R\n_\n_", refilledWith(FishGreen), "G\nG\nR"},
        {"the piece over a wall stays, its right neighbour slides in",
         "R G B\nY P W\nR _ G", walled, "R G P\nY P B\nR W G"},
        {"without the wall the piece above falls", "R G B\nY P W\nR _ G", refilledWith(FishPurple),
         "R P B\nY G W\nR P G"},
        {"beside a shark, pieces from both sides slide under it", "R Shark B\nY _ W\nR _ G",
         refilledWith(FishPurple), "P Shark P\nY R W\nR B G"},
        {"a piece on an entrance passes to a free exit", "R+Channel:0#1 Shark\n_ _+Channel:1#1", freeExit,
         "_+Channel:0#1 Shark\n_ R+Channel:1#1"},
        {"with the exit taken it waits, even over a free cell", "R+Channel:0#1 Shark\n_ G+Channel:1#1", freeExit,
         "R+Channel:0#1 Shark\n_ G+Channel:1#1"},
        {"an exit in the top row is never refilled; without an entrance it is fed from above only",
         "_+Channel:1#1 _\n_ _", topExit, "_+Channel:1#1 P\n_ P"},
        {"a finished hedgehog leaves and its cell refills", "R\nHedgehog:2", refilledWith(FishBlue), "B\nR"},
        {"a hermit crab and a tortoise egg leave, earlier stages stay",
         "HermitCrab:3 TortoiseEgg:2 HermitCrab:2 TortoiseEgg:1", refilledWith(FishBlue),
         "B B HermitCrab:2 TortoiseEgg:1"},
        {"with nothing to draw the top stays empty", "_ R\n_ _", nothingToDraw, "_ _\n_ R"},
        {"paralysed fish, seagrass and closed doors hold their piece",
         "R:8 G+SeaGrass Y+Door\n_ _ _", refilledWith(FishBlue), "R:8 G+SeaGrass Y+Door\n_ _ _"},
    };
    for (const Case& c : cases) {
        const FallResult result = fallOf(c.board, c.context);
        // The expected text is parsed and formatted again, so its spacing does not matter.
        EXPECT_EQ(textOf(result), BoardText::format(boardOf(c.after))) << c.name;
        EXPECT_FALSE(result.capped) << c.name;
    }
}

// A mover with from -1 was made by the refill. The fish falls from 2 to 0 first, then two pieces
// appear on top cell 2. The last number of an Appear step is 0 for the first and 1 for the second,
// which sets them apart in time although they share a cell.
TEST(FallRulesTest, PiecesMadeInAColumnAppearOneTwelfthApart) {
    const FallResult result = fallOf("R\n_\n_", refilledWith(FishGreen));
    ASSERT_EQ(result.movers.size(), 3u);
    EXPECT_EQ(result.movers[0], (FallMover{2, 0, {{FallStepKind::Move, 1}, {FallStepKind::Move, 0}}}));
    EXPECT_EQ(result.movers[1], (FallMover{-1, 1, {{FallStepKind::Appear, 2, 0}, {FallStepKind::Move, 1}}}));
    EXPECT_EQ(result.movers[2], (FallMover{-1, 2, {{FallStepKind::Appear, 2, 1}}}));
}

// The context has no refill, so the fish is the one mover. Its way from entrance 2 to exit 1 is a
// single Channel step, with no Move for either end.
TEST(FallRulesTest, AChannelPassIsOneHiddenStepToTheExit) {
    FallContext context;
    context.channels[1] = {{ChannelIn, 2}, {ChannelOut, 1}};
    const FallResult result = fallOf("R+Channel:0#1 Shark\n_ _+Channel:1#1", context);
    EXPECT_EQ(result.movers, (std::vector<FallMover>{{2, 1, {{FallStepKind::Channel, 1}}}}));
}

// The shark under G blocks the straight fall and leaves cells 0 and 2 open on both sides. Of 200
// fair choices about 100 go left with a standard deviation near 7, so the bounds lie some four
// deviations out. The seeds are fixed, so the count is the same on each run.
TEST(FallRulesTest, BothOpenDiagonalsAreTakenAboutHalfTheTime) {
    int left = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const FallResult result = fallOf(". R .\n. G .\n_ Shark _", refilledWith(FishPurple), seed);
        ASSERT_FALSE(result.movers.empty());
        const FallMover& green = result.movers.front();
        ASSERT_EQ(green.from, 4);
        // The first step shows the choice: cell 0 is the left diagonal, cell 2 the right one.
        left += green.steps.front().cell == 0 ? 1 : 0;
    }
    EXPECT_GT(left, 70);
    EXPECT_LT(left, 130);
}

TEST(FallRulesTest, DiagonalMovesPassACornerWithAnOpenPath) {
    // 2 × 2: from the top-right cell 3 to the bottom-left cell 0, around cell 2 (above the target)
    // or cell 1 (below the source).
    const BoardState board = boardOf("_ R\n_ Shark");
    struct Wall {
        int a, b;
    };
    // The order matters: the bit of a wall in the mask is its index here, and the four flags below
    // read the same bits.
    const Wall walls[4] = {{3, 2}, {2, 0}, {3, 1}, {1, 0}};   // H1, V1, V2, H2
    // Tries all 16 sets of walls. Mask 1 closes the way over cell 2 but leaves the one past cell
    // 1, so the move is allowed; mask 5 closes one edge on each way and forbids it. Seven masks
    // allow the move.
    for (int mask = 0; mask < 16; ++mask) {
        FallContext context;
        for (int wall = 0; wall < 4; ++wall)
            if (mask & (1 << wall)) addWall(context, walls[wall].a, walls[wall].b);
        const bool h1 = !(mask & 1), v1 = !(mask & 2), v2 = !(mask & 4), h2 = !(mask & 8);
        const bool throughAbove = h1 && v1;
        const bool throughBelow = v2 && h2;
        EXPECT_EQ(FallRules::canAutoMoveTo(board, context, 3, 0, false), throughAbove || throughBelow) << mask;
    }
}

TEST(FallRulesTest, AChannelLoopEndsAndFeedsNothing) {
    // Exit 2 is fed by entrance 1, whose upper cell is exit 3, fed by entrance 0 under exit 2.
    FallContext context;
    context.channels[1] = {{ChannelIn, 1}, {ChannelOut, 2}};
    context.channels[2] = {{ChannelIn, 0}, {ChannelOut, 3}};
    const std::string loop = ". .\n_+Channel:1#1 _+Channel:1#2\n_+Channel:0#2 _+Channel:0#1";
    // The question whether exit 2 can be fed leads around the loop back to itself. It must come to
    // an end and answer no, because no piece stands anywhere in the loop.
    EXPECT_FALSE(FallRules::isNearbyCanForFull(boardOf(loop), context, 2));
    // The fish starts on entrance 0, leaves at exit 3, drops to entrance 1, leaves at exit 2 and
    // drops back to 0.
    const FallResult result =
        fallOf(". .\n_+Channel:1#1 _+Channel:1#2\nR+Channel:0#2 _+Channel:0#1", context);
    EXPECT_FALSE(result.capped);
    // Each entrance is passed once; the fish ends where it began.
    ASSERT_EQ(result.movers.size(), 1u);
    EXPECT_EQ(result.movers[0].steps,
              (std::vector<FallStep>{{FallStepKind::Channel, 3}, {FallStepKind::Move, 1},
                                     {FallStepKind::Channel, 2}, {FallStepKind::Move, 0}}));
}

// The same generator runs through all the falls, and the refill state carries the pearl count and
// the last column from one fall to the next.
TEST(FallRulesTest, BlackPearlsAlternateBetweenCreatorColumnsAndNeverTwoAtOnce) {
    FallContext context = refilledWith(FishPurple);
    context.pearlCreatorColumns = {0, 1};
    RandomEngine random(3);
    FallResult first = FallRules::fall(boardOf("_ _"), context, {}, random);
    // Both columns may create a pearl and both cells are empty, yet one pearl appears and the
    // other cell gets an ordinary refill.
    EXPECT_EQ(textOf(first), "P BlackPearl");
    EXPECT_EQ(first.refill.blackPearlsOnBoard, 1);
    EXPECT_EQ(first.refill.lastPearlColumn, 1);
    // The pearl was collected; the next one comes from the other column.
    RefillState collected = first.refill;
    // While this count is 1 no further pearl is due, so it is set to 0 to let the next fall make
    // one.
    collected.blackPearlsOnBoard = 0;
    EXPECT_EQ(textOf(FallRules::fall(boardOf("_ _"), context, collected, random)), "BlackPearl P");
    // Column 1 was also the last one used. As the sole creator column it is taken again, so
    // alternating does not hold back the pearl.
    context.pearlCreatorColumns = {1};
    EXPECT_EQ(textOf(FallRules::fall(boardOf("_ _"), context, collected, random)), "P BlackPearl");
}

// The drawn kind SadFish never lands on the board as such: each refill becomes a fish in one of
// the level's colours with status Sad. Which colour comes where is left open, since that depends
// on the seed.
TEST(FallRulesTest, SadFishRefillsTakeTheLevelsColours) {
    FallContext context;
    context.refill = {{SadFish}, {1.0}, {FishRed, FishBlue}};
    const FallResult result = fallOf("_ _ _ _ _ _ _ _", context, 11);
    for (const BoardCell& cell : result.board.cells) {
        ASSERT_TRUE(cell.mainPiece);
        EXPECT_TRUE(cell.mainPiece->kind == FishRed || cell.mainPiece->kind == FishBlue);
        EXPECT_EQ(cell.mainPiece->status, Sad);
    }
}

}  // namespace
