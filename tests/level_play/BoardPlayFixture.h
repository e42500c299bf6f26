#pragma once
// A small level for the swap and touch scenarios: 4 columns × 3 rows of fixed pieces with a wall
// between cells 5 and 6 and a coral seed in cell 2.
//
//   8 R    9 G    10 B   11 Y
//   4 G    5 B|   6 Y    7 R
//   0 B    1 Y    2 Seed 3 R
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

class BoardPlayTest : public LevelSceneTest {
protected:
    static constexpr int kColumns = 4;
    static constexpr int kSeedCell = 2;
    static constexpr int kWallLeft = 5, kWallRight = 6;

    // The level with the limit type ("" for moves) and limit.
    static std::string playLevel(const std::string& type = "", int limit = 20);
    using LevelSceneTest::openPlay;
    GameScene* openPlay(const std::string& type = "", int limit = 20);

    GameElement* piece(int cell) const { return game()->blocks[cell].mainElement; }
    engine::Node* mark(int cell) const { return piece(cell)->getChildByName(GameScene::kSelectedMark); }
    engine::Vec2 home(int cell) const { return game()->blocks[cell].position; }
    bool wiggling(int cell) const;
    int effectCount(const std::string& file) const;

    testing_support::RecordingAudio audio;
};
