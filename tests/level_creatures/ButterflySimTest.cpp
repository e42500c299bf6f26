// The level simulator names a play lost to the piranha by its own result.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "level/GameScene.h"
#include "tests/level_creatures/CreatureLevel.h"
#include "tests/support/LevelSceneFixture.h"
#include "tools/sim/LevelSimulator.h"

namespace {

class ButterflySimTest : public LevelSceneTest {};

TEST_F(ButterflySimTest, AButterflyInTheTopRowEndsTheRunAsButterfly) {
    ASSERT_TRUE(openLevel(creatureLevel({"Butterfly FishBlue FishYellow FishBlue", "FishYellow FishRed FishRed FishGreen",
                                         "FishBlue FishGreen FishBlue FishRed"})));
    LevelSimulator simulator([this] { return game(); }, [](float dt) { engine::Director::getInstance()->mainLoop(dt); });
    const SimRun run = simulator.play();
    EXPECT_EQ(run.result, "butterfly");
    EXPECT_EQ(run.moves, 1);
    EXPECT_NE(LevelSimulator::runLine(1, run).find("result=butterfly"), std::string::npos);
}

}  // namespace
