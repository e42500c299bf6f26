// The level simulator's play loop on small levels: won, the limit run out on moves and on time,
// and one seed playing the same way twice.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "level/GameScene.h"
#include "tests/level_turn/TurnLevels.h"
#include "tests/support/LevelSceneFixture.h"
#include "tools/sim/LevelSimulator.h"

namespace {

// Five by five in three colours, so that a move is almost always on offer.
const std::vector<std::string> kRich = {"GBRGB", "BGBRG", "RBGGR", "GRBBG", "RRGRB"};

class SimulatorTest : public LevelSceneTest {
protected:
    SimRun simulate(const turn_levels::Properties& properties, uint32_t seed = 1, float think = 2.5f,
                    double idleCap = SimOptions{}.idleCap) {
        turn_levels::Properties all = {{"Element", "FishRed,FishGreen,FishBlue"}};
        all.insert(all.end(), properties.begin(), properties.end());
        if (!openLevel(turn_levels::level(kRich, all), 0, seed)) return {};
        SimOptions options;
        options.thinkSeconds = think;
        options.idleCap = idleCap;
        LevelSimulator simulator([this] { return game(); },
                                 [](float dt) { engine::Director::getInstance()->mainLoop(dt); }, options);
        return simulator.play();
    }
};

TEST_F(SimulatorTest, ALevelMadeToBeWonIsWon) {
    const SimRun run = simulate({{"Target", "FishRed:3"}, {"Score", "10,20,100000"}});
    EXPECT_EQ(run.result, "won");
    EXPECT_GE(run.moves, 1);
    EXPECT_GT(run.score, 0);
    EXPECT_EQ(run.stars, 2);
}

TEST_F(SimulatorTest, ABonusTimeLongerThanTheIdleCapStillEndsWon) {
    // Won within a few moves of thirty: the flights of the moves left take far longer than 4 s.
    const SimRun run = simulate({{"Limit", "30"}, {"Target", "FishRed:3"}, {"Score", "10,20,100000"}}, 1, 2.5f, 4);
    EXPECT_EQ(run.result, "won");
    EXPECT_GT(run.score, run.checkScore) << "the final score counts bonus time";
    EXPECT_EQ(game()->playEnd, PlayEnd::Won);
}

TEST_F(SimulatorTest, TheBoxOfNewPieceKindsTakesOneTap) {
    showNewKinds = true;
    const SimRun run = simulate({{"Target", "FishRed:3"}, {"Score", "10,20,100000"}});
    EXPECT_EQ(run.result, "won");
    EXPECT_FALSE(game()->newElements.empty()) << "the box showed";
    EXPECT_EQ(game()->courseLayer, nullptr);
}

TEST_F(SimulatorTest, ALevelMadeToRunOutEndsAtTheLimit) {
    const SimRun run = simulate({{"Limit", "2"}, {"Target", "FishRed:500"}});
    EXPECT_EQ(run.result, "limit");
    EXPECT_EQ(run.moves, 2);
    EXPECT_EQ(run.stars, 0);
    EXPECT_EQ(game()->movesUsed, 2);
}

TEST_F(SimulatorTest, TheThinkTimeRunsATimeLevelsClockOut) {
    // Six seconds give two moves of 2.5 s thinking; the third think spends the rest.
    const SimRun run = simulate({{"Type", "Time"}, {"Limit", "6"}, {"Target", "FishRed:500"}});
    EXPECT_EQ(run.result, "limit");
    EXPECT_EQ(run.moves, 2);
    EXPECT_EQ(game()->endState, 1);
}

TEST_F(SimulatorTest, OneSeedPlaysTheSameWayTwice) {
    const turn_levels::Properties level = {{"Limit", "8"}, {"Target", "FishRed:500"}};
    const std::string first = LevelSimulator::runLine(5, simulate(level, 5));
    const std::string board = boardText();
    EXPECT_EQ(LevelSimulator::runLine(5, simulate(level, 5)), first);
    EXPECT_EQ(boardText(), board);
}

TEST(SimulatorLines, RunAndSummaryLines) {
    const std::vector<SimRun> runs = {{"won", 12, 4300, 2}, {"limit", 20, 900, 0}, {"won", 9, 5000, 3}};
    EXPECT_EQ(LevelSimulator::runLine(7, runs[0]), "seed=7 result=won moves=12 score=4300 stars=2");
    EXPECT_EQ(LevelSimulator::summaryLine(runs), "runs=3 won=2 mean_moves=13.67");
    EXPECT_EQ(LevelSimulator::summaryLine({}), "runs=0 won=0 mean_moves=0.00");
    EXPECT_EQ(LevelSimulator::starsFor(99, {100, 200, 300}), 0);
    EXPECT_EQ(LevelSimulator::starsFor(300, {100, 200, 300}), 3);
    EXPECT_EQ(LevelSimulator::starsFor(500, {}), 0);
}

}  // namespace
