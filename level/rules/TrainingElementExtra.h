#pragma once
// The training mark a plain colour fish can carry in a training game.
#include <cstdint>

enum TrainingElementExtra : int32_t {
    ExtraNone = 0,
    ExtraLight = 1,   // "game-light.png"
    ExtraStep = 2,    // "game-auxiliary-step.png"
    ExtraTime = 3,    // "game-auxiliary-time.png"
};
