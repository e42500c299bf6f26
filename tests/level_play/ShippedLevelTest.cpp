// The showcase level 6 (a copy kept with the tests): a fish takes the mark, a swap with its neighbour plays, and a swap across one
// of its walls bumps at no cost.
#include "tests/level_play/BoardPlayFixture.h"

namespace {

using ShippedLevelTest = BoardPlayTest;

TEST_F(ShippedLevelTest, LevelSixSelectsSwapsAndBumpsAtItsWalls) {
    GameScene* scene = openPlay(levelFile("level_6.tmx"), 5, 7);
    ASSERT_NE(scene, nullptr);
    const int columns = static_cast<int>(scene->boardSize.width);
    int open = -1, walled = -1, across = -1;
    for (int cell = 0; cell + 1 < static_cast<int>(scene->blocks.size()); ++cell) {
        if (cell % columns == columns - 1 || !scene->isBlockIndexEnable(cell) || !scene->isBlockIndexEnable(cell + 1))
            continue;
        if (scene->isCanSwap(cell, cell + 1)) {
            if (open < 0) open = cell;
        } else if (walled < 0) {
            walled = cell;
            across = cell + 1;
        }
    }
    ASSERT_GE(open, 0);
    ASSERT_GE(walled, 0) << "level 6 has walls between pickable fish";

    tapCell(open);
    ASSERT_NE(mark(open), nullptr);
    EXPECT_GT(mark(open)->getContentSize().width, 0);
    tapCell(open + 1);
    EXPECT_EQ(effectCount("swap"), 1);
    ASSERT_TRUE(waitUntilSettled());

    const std::string before = boardText();
    const int moves = scene->movesUsed;
    dragCell(walled, across);
    EXPECT_EQ(effectCount("unswap"), 1);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(scene->movesUsed, moves);
}

}  // namespace
