#pragma once
// STAND-IN for the map scene: the real chart of 800 levels replaces this file. It keeps the shape
// its openers rely on (construct, init, focusLevel) so that start-up and sign-in reach the map now.
#include <string>

#include "engine/scene/Scene.h"

class MenuScene : public engine::Scene {
public:
    static constexpr int kLastLevelIndex = 799;
    static constexpr const char* kLoadFailedMessage = "LoadFailed";
    static constexpr float kEntryMessageSeconds = 1.5f;

    // True when the map was built; on false the opener drops the scene.
    bool init() override;
    void onEnter() override;

    // The level index centred when the map is entered; init sets it to the smaller of the passed
    // level count and the last level, and an opener may overwrite it before the scene runs.
    int focusLevel = 0;
    // A text key shown for 1.5 s when the map is entered ("LoadFailed" after a level that could not
    // be opened); "" shows nothing.
    std::string entryMessage;
};
