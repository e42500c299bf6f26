// Whole plays through the level simulator: a play lost to the piranha ends by its own result, and
// one seed plays a board full of creatures the same way twice.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "level/scene/GameScene.h"
#include "tests/level_creatures/CreatureLevel.h"
#include "tests/support/LevelSceneFixture.h"
#include "tools/sim/LevelSimulator.h"

namespace {

// Plays complete levels without a player and compares the outcomes. The fixture's simulate() opens
// a level built from text rows, then hands LevelSimulator one callback that looks up the scene and
// one that advances the director's main loop by dt. The tests read the returned SimRun, its
// printed line and the board left behind.
class ButterflySimTest : public LevelSceneTest {
protected:
    SimRun simulate(const std::vector<std::string>& rows, int limit, uint32_t seed) {
        // A level that fails to open yields a default SimRun, so the expectations on result and
        // moves report it.
        if (!openLevel(creatureLevel(rows, "", "FishRed:500", limit), 0, seed)) return {};
        LevelSimulator simulator([this] { return game(); }, [](float dt) { engine::Director::getInstance()->mainLoop(dt); });
        return simulator.play();
    }
};

TEST_F(ButterflySimTest, AButterflyInTheTopRowEndsTheRunAsButterfly) {
    const SimRun run = simulate({"Butterfly FishBlue FishYellow FishBlue", "FishYellow FishRed FishRed FishGreen",
                                 "FishBlue FishGreen FishBlue FishRed"},
                                20, 1);
    EXPECT_EQ(run.result, "butterfly");
    // One move out of a limit of 20 shows that the butterfly, not the limit, ended the run.
    EXPECT_EQ(run.moves, 1);
    EXPECT_NE(LevelSimulator::runLine(1, run).find("result=butterfly"), std::string::npos);
}

TEST_F(ButterflySimTest, OneSeedPlaysTheCreaturesTheSameWayTwice) {
    const std::vector<std::string> rows{
        "Random Random Random Random Random Random",
        "Random Shark Random Random+DoorOpen Jellyfish Random",
        "Random Random Venom Random Random Random",
        "SeaGrassStackRight Random Random Random Random Random",
        "Random JellyfishColor Random Random+DoorClose Octopus Random",
        "Random Random Random Random Random Random"};
    const std::string first = LevelSimulator::runLine(3, simulate(rows, 6, 3));
    // Must be read before the second simulate() opens the level again.
    const std::string board = boardText();
    EXPECT_EQ(LevelSimulator::runLine(3, simulate(rows, 6, 3)), first);
    EXPECT_EQ(boardText(), board);
    EXPECT_NE(first.find("result=limit moves=6"), std::string::npos) << first;
}

}  // namespace
