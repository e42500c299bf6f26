/*
 * Asks a replaceable function for level texts and falls back to CommonUtils while none is set.
 */
#include "level/file/LevelSource.h"

#include <utility>

#include "common/CommonUtils.h"

namespace {

// A static inside the function is built on first use, so a source can be set during another file's
// static initialisation.
LevelSource::LevelTexts& levelTexts() {
    static LevelSource::LevelTexts source;
    return source;
}

LevelSource::TrainingTexts& trainingTexts() {
    static LevelSource::TrainingTexts source;
    return source;
}

}  // namespace

std::string LevelSource::levelText(int levelNumber) {
    return levelTexts() ? levelTexts()(levelNumber) : CommonUtils::getLevelInfo(levelNumber);
}

std::string LevelSource::trainingText(TrainingType mode) {
    return trainingTexts() ? trainingTexts()(mode) : CommonUtils::getTrainingInfo(mode);
}

void LevelSource::setLevelTexts(LevelTexts source) { levelTexts() = std::move(source); }

void LevelSource::setTrainingTexts(TrainingTexts source) { trainingTexts() = std::move(source); }
