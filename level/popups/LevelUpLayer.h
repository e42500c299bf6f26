#pragma once
// The panel of a player level reached in a won level: the level-up picture over a dark veil and
// the six player attributes of the previous and the new level side by side. Any touch's end
// removes it. The win popup adds it to the level scene above itself.
#include <array>
#include <string>
#include <utility>

#include "engine/scene/Scene.h"

class LevelUpLayer : public engine::LayerColor {
public:
    static constexpr int kRows = 6;
    static constexpr float kRowGap = 60;

    // The panel for the new player level (2 or more); autoreleased.
    static LevelUpLayer* create(int playerLevel);
    using engine::LayerColor::init;
    bool init() override;

    // Each row's old and new text: the level, the three multipliers in per cent, the extra moves
    // and the extra seconds.
    static std::array<std::pair<std::string, std::string>, kRows> rowTexts(int playerLevel);

    int playerLevel = 0;
};
