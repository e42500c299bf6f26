// The scene asks the load check with what it has read.
#include "level/file/LevelLoadCheck.h"
#include "level/scene/GameScene.h"

std::optional<std::string> GameScene::levelFault(engine::TMXTiledMap* map) const {
    return levelLoadFault(*map, {targetType, bossInfo, targets, starScores, levelColours});
}
