// The scene asks the load check with what it has read.
#include "level/GameScene.h"
#include "level/LevelLoadCheck.h"

std::optional<std::string> GameScene::levelFault(engine::TMXTiledMap* map) const {
    return levelLoadFault(*map, {targetType, bossInfo, targets, starScores, levelColours});
}
