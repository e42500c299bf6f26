#pragma once
// Small levels for the boss, start-of-play and bonus-time scenes: a grid of level objects given
// by their "Type" names, top row first, with the level's properties.
#include <string>
#include <utility>
#include <vector>

#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

class BossSceneTest : public LevelSceneTest {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;
protected:
    // Enough frames for the target panel to hand over to the start of play.
    static constexpr int kPanelFrames = 90;

    // Rows of blank-separated "Type" names, top row first; "-" leaves a cell off the board and
    // "A+B" places two objects in one cell.
    static std::string levelText(const Properties& properties, const std::vector<std::string>& rows);
    // The level opened, not yet past the target panel.
    GameScene* open(const std::string& text, uint32_t seed = 1) { return openLevel(text, 0, seed); }
    // The same with the pre-level props given to GameScene::create.
    GameScene* openWithProps(const std::string& text, bool extraProp, bool doubleProp, bool levelProp);

    // Runs frames until the board is the player's again or the play has reached an end (a board
    // without a move ends there until the reshuffle comes); false after the budget.
    bool untilHandedOver(int frameBudget = kSettleFrameBudget);

    GameElement* piece(int cell) const { return game()->blocks[cell].mainElement; }
    int effectCount(const std::string& name) const;

    testing_support::RecordingAudio audio;
};
