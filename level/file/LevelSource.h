#pragma once
// Where the level scene reads its level texts: the level archive, unless a test has put a source
// of its own in its place (as RandomDevice::setSource does for seeds).
#include <functional>
#include <string>

#include "common/TrainingType.h"

class LevelSource {
public:
    using LevelTexts = std::function<std::string(int levelNumber)>;
    using TrainingTexts = std::function<std::string(TrainingType mode)>;

    // "data/level_<levelNumber>.tmx" (1-based); "" when there is none.
    static std::string levelText(int levelNumber);
    // A training map for the mode; "" when there is none.
    static std::string trainingText(TrainingType mode);

    // Empty functions restore the level archive.
    static void setLevelTexts(LevelTexts source);
    static void setTrainingTexts(TrainingTexts source);
};
