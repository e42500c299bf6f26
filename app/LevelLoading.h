#pragma once
// Opening a level: the loading scene builds the level scene. A level that cannot be played leads
// to the map instead, which says "LoadFailed": the player lands on a working screen, never on a
// splash that stays.
#include "common/TrainingType.h"

class LoadingScene;

class LevelLoading {
public:
    // A loading scene, autoreleased, whose loader builds the level of that 0-based index with the
    // pre-level props chosen; null when the splash cannot be built.
    static LoadingScene* create(int levelIndex, bool extraProp, bool doubleProp, bool levelProp);
    // The same for a training game of that mode.
    static LoadingScene* create(TrainingType mode);
};
