// The creature turn: doors, colour changes, butterflies, the dizzy countdown, sharks, jellyfish,
// venom and seagrass, each on a tiny board.
#include <gtest/gtest.h>

#include "level/rules/CreatureRules.h"
#include "tests/level_rules/CreatureBoards.h"

namespace {

using creature::GrassAction;

// Plays one creature turn with a new generator made from the seed. Equal board, input and seed
// therefore give an equal plan, and tests that play several turns carry over only the board, since
// the generator starts afresh each time.
CreatureTurnPlan turnOf(const BoardState& board, const CreatureTurnInput& input = {}, uint64_t seed = 7) {
    RandomEngine random(seed);
    return CreatureRules::turn(board, input, random);
}

// Input with the colours that a colour-changing fish may draw. Passing a single colour makes the
// draw certain, so a test can state the result.
CreatureTurnInput colours(std::vector<ElementType> levelColours) {
    CreatureTurnInput input;
    input.levelColours = std::move(levelColours);
    return input;
}

// Marks a piece that must sit out this turn. The mark is the piece's id, not its cell, so the id
// has to be read from the same board that is then passed to turnOf.
CreatureTurnInput skipping(int32_t id) {
    CreatureTurnInput input;
    input.skipTurnPieces.insert(id);
    return input;
}

// Text in, text out. The result carries the spacing of BoardText::format, so literals to compare
// with go through creatureText first.
std::string after(const std::string& text, const CreatureTurnInput& input = {}) {
    return BoardText::format(turnOf(textBoard(text), input).board);
}

// The cell must hold a piece, because mainPiece is read without a check.
int32_t idAt(const BoardState& board, int cell) { return board.cells[cell].mainPiece->id; }

// The door starts open and swings on turns 2, 4 and 6. Passing plan.board back in is what carries
// its turn counter along.
TEST(CreatureDoors, SwingOnEverySecondTurn) {
    BoardState board = textBoard("R+Door:1");
    std::vector<bool> swings;
    for (int turn = 1; turn <= 6; ++turn) {
        const CreatureTurnPlan plan = turnOf(board);
        ASSERT_EQ(plan.doors.size(), 1u);
        swings.push_back(plan.doors[0].swings);
        // The fish behind the door does nothing in a turn, so only a swing can make the plan count
        // as changed.
        EXPECT_EQ(plan.changed, plan.doors[0].swings);
        board = plan.board;
    }
    EXPECT_EQ(swings, (std::vector<bool>{false, true, false, true, false, true}));
    // Three swings take the door from open to closed, open and closed again, and the counter has
    // reached 6.
    EXPECT_EQ(BoardText::format(board), creatureText("R+Door#6"));
}

TEST(CreatureDoors, ClosedDoorKeepsItsPieceOutOfTheTurn) {
    // Green is the only colour to draw, so a fish that is still red after the turn has not acted.
    const CreatureTurnInput input = colours({FishGreen});
    EXPECT_EQ(after("Shark+Door R:6+Door", input), creatureText("Shark+Door#1 R:6+Door#1"));
    // The same pieces behind open doors act.
    EXPECT_EQ(after("Shark+Door:1 R:6+Door:1 R", input), creatureText("_+Door:1#1 Shark+Door:1#1 R"));
}

TEST(CreatureColours, ColorfulFishDrawsALevelColour) {
    const CreatureTurnPlan plan = turnOf(textBoard("R:6"), colours({FishBlue}));
    EXPECT_EQ(plan.colourChanges, (std::vector<creature::ColourChange>{{0, FishRed, FishBlue}}));
    EXPECT_TRUE(plan.changed);
    EXPECT_EQ(BoardText::format(plan.board), "B:6");
    // The same colour again still counts as a change.
    EXPECT_TRUE(turnOf(textBoard("B:6"), colours({FishBlue})).changed);
}

// One row: a board before and after a single turn with default input, and whether the plan counts
// as changed.
struct ActCase {
    const char* name;
    const char* before;
    const char* after;
    bool changed;
};

void PrintTo(const ActCase& c, std::ostream* out) { *out << c.name; }

class CreatureActs : public testing::TestWithParam<ActCase> {};

TEST_P(CreatureActs, EatWalkOrStay) {
    const ActCase& c = GetParam();
    const CreatureTurnPlan plan = turnOf(textBoard(c.before));
    EXPECT_EQ(BoardText::format(plan.board), creatureText(c.after));
    EXPECT_EQ(plan.changed, c.changed);
}

// Each row leaves at most one possible act, so the random choice cannot alter the result. In the
// first row the shark has an empty cell on one side and a fish on the other and must take the
// fish. No name generator is given, so tests are numbered and a row's name shows up through
// PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Creatures, CreatureActs,
    testing::Values(
        ActCase{"SharkEatsBeforeWalking", "_ Shark R", "_ _ Shark", true},
        ActCase{"SharkWalksIntoEmpty", "Hedgehog Shark _", "Hedgehog _ Shark", true},
        ActCase{"SharkStaysAmongNonFish", "Hedgehog Shark Snail", "Hedgehog Shark Snail", false},
        ActCase{"SharkSparesParalysedAndGrassCoveredFish", "R:8 Shark R+SeaGrass", "R:8 Shark R+SeaGrass", false},
        ActCase{"SharkNotIntoClosedDoor", "_+Door:0 Shark", "_+Door#1 Shark", false},
        ActCase{"DizzySharkWakesWithoutActing", "Shark:1 R", "Shark R", false},
        ActCase{"JellyfishColorEatsDiagonally", "R Hedgehog\nHedgehog JellyfishColor",
                "JellyfishColor Hedgehog\nHedgehog _", true},
        ActCase{"JellyfishCannotReachTheDiagonal", "R Hedgehog\nHedgehog Jellyfish", "R Hedgehog\nHedgehog Jellyfish",
                false},
        ActCase{"JellyfishPinkWalks", "_ JellyfishPink", "JellyfishPink _", true}));

// The counter after # is the number of turns left. From 4, three turns bring it to 1, and the
// fourth wakes both creatures with status 0 and no counter.
TEST(CreatureDizzy, CountsDownAndWakesUnlessHitThisMove) {
    BoardState board = textBoard("Shark:1#4 Octopus:1#4 Hedgehog");
    for (int turn = 1; turn <= 3; ++turn) board = turnOf(board).board;
    EXPECT_EQ(BoardText::format(board), creatureText("Shark:1#1 Octopus:1#1 Hedgehog"));
    const CreatureTurnPlan fourth = turnOf(board);
    EXPECT_EQ(BoardText::format(fourth.board), creatureText("Shark Octopus Hedgehog"));
    // Waking alone is no change of the board in the sense of the plan.
    EXPECT_FALSE(fourth.changed);

    // Without the skip mark this same board wakes its shark in one turn, as a row of the table
    // above shows. The mark keeps the shark dizzy.
    const BoardState hit = textBoard("Shark:1 R");
    const CreatureTurnPlan stunned = turnOf(hit, skipping(idAt(hit, 0)));
    EXPECT_EQ(BoardText::format(stunned.board), creatureText("Shark:1 R"));
}

// Venom and octopus both could spread here, yet together they turn one fish: one venom before the
// turn, two after it.
TEST(CreatureVenom, ExactlyOneFishTurnsPerTurn) {
    const BoardState board = textBoard("R Venom R\nR Octopus R");
    const CreatureTurnPlan plan = turnOf(board);
    // The target is read through plan.venom below, so the test has to stop here if there is none.
    ASSERT_TRUE(plan.venom);
    int venoms = 0;
    for (const BoardCell& cell : plan.board.cells) venoms += cell.mainPiece && cell.mainPiece->kind == Venom;
    EXPECT_EQ(venoms, 2);
    EXPECT_FALSE(plan.changed);
    EXPECT_EQ(plan.board.cells[plan.venom->target].mainPiece->kind, Venom);

    CreatureTurnInput hit;
    // A hit on venom during the move cancels the spreading for this turn, and the board comes back
    // unchanged.
    hit.venomHitThisMove = true;
    const CreatureTurnPlan afterHit = turnOf(board, hit);
    EXPECT_FALSE(afterHit.venom);
    EXPECT_EQ(afterHit.board, board);
    // A dizzy octopus spreads nothing.
    EXPECT_FALSE(turnOf(textBoard("R Octopus:1 R")).venom);
}

// Cells count from the bottom: G 0, butterflies 1 and 2, R 3. Each butterfly rises one cell by
// trading places, so R passes below both and lands on cell 1.
TEST(CreatureButterflies, RiseTogetherTopRowFailsSwappedOneRests) {
    const BoardState column = textBoard("R\nButterfly\nButterfly\nG");
    const CreatureTurnPlan plan = turnOf(column);
    EXPECT_EQ(BoardText::format(plan.board), creatureText("Butterfly\nButterfly\nR\nG"));
    EXPECT_TRUE(plan.changed);
    EXPECT_TRUE(plan.failingButterflies.empty());

    // The lower butterfly rests, so R trades with the upper one alone and stops between the two.
    const CreatureTurnPlan swapped = turnOf(column, skipping(idAt(column, 1)));
    EXPECT_EQ(BoardText::format(swapped.board), creatureText("Butterfly\nR\nButterfly\nG"));

    // Both butterflies stand in the top row, but the one on cell 3 is marked to skip, so just the
    // one on cell 2 fails. Failing is reported by id and does not count as a change.
    const BoardState top = textBoard("Butterfly Butterfly\nR G");
    const CreatureTurnPlan failing = turnOf(top, skipping(idAt(top, 3)));
    EXPECT_EQ(failing.failingButterflies, std::vector<int32_t>{idAt(top, 2)});
    EXPECT_FALSE(failing.changed);
    // Nothing that may not fall is traded with.
    EXPECT_EQ(after("Shark\nButterfly"), creatureText("Shark\nButterfly"));
}

// Turn 2 covers cells 1 and 2, turn 4 covers 3 and 4, and on turn 6 nothing is left to cover, so
// the grass withdraws from the whole line. Growing does not count as a change, withdrawing does.
TEST(CreatureSeaGrass, GrowsTwoEverySecondTurnThenWithdraws) {
    BoardState board = textBoard("SeaGrassStack:1 R G B Y");
    std::vector<GrassAction> actions;
    std::vector<bool> changes;
    for (int turn = 1; turn <= 6; ++turn) {
        const CreatureTurnPlan plan = turnOf(board);
        actions.push_back(plan.growers.at(0).action);
        changes.push_back(plan.changed);
        board = plan.board;
        if (turn == 2) {
            EXPECT_EQ(BoardText::format(board), creatureText("SeaGrassStack:1#2 R+SeaGrass G+SeaGrass B Y"));
        }
    }
    using A = GrassAction;
    EXPECT_EQ(actions, (std::vector<A>{A::Idle, A::Grow, A::Idle, A::Grow, A::Idle, A::Withdraw}));
    EXPECT_EQ(changes, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(BoardText::format(board), creatureText("SeaGrassStack:1#6 R G B Y"));
}

// The first stack has status 1 and looks right from cell 6: it reaches 7 and ends at the frozen
// fish on 8, so the plain fish on 9 is not reached. The second has status 0 and looks up, where
// the closed door on cell 2 ends the line.
TEST(CreatureSeaGrass, LineStopsAtWhatIsNoPlainFish) {
    const BoardState board = textBoard("R SeaGrassStack:1 G B:7 Y\n_ _ _ _ _");
    EXPECT_EQ(CreatureRules::grassLine(board, 6), std::vector<int>{7});
    const BoardState up = textBoard("R\nR+Door\nR\nSeaGrassStack");
    EXPECT_EQ(CreatureRules::grassLine(up, 0), std::vector<int>{1});
}

// A turn may depend on the board, the input and the seed and on nothing else, such as the
// iteration order of a hash container. The board mixes many creature kinds so that their draws
// follow one another.
TEST(CreatureTurn, OneSeedOneOutcome) {
    const BoardState board = textBoard(R"(
        R G B Y R G
        G Shark R Jellyfish B Y
        B R Venom G JellyfishColor R
        _ G Y _ R SeaGrassStack:3
        Y Octopus B R Shark:1 B
        R B _ Y G P:6
    )");
    const CreatureTurnInput input = colours({FishRed, FishGreen, FishBlue, FishYellow, FishPurple});
    CreatureTurnPlan first = turnOf(board, input, 99);
    CreatureTurnPlan second = turnOf(board, input, 99);
    // Both runs use the same seed in each round and feed on their own boards, so a difference in
    // an early turn can carry through to the last plan, the one compared.
    for (int turn = 0; turn < 5; ++turn) {
        first = turnOf(first.board, input, 99 + turn);
        second = turnOf(second.board, input, 99 + turn);
    }
    EXPECT_EQ(first, second);
}

}  // namespace
