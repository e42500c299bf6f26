#include "map/MenuScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Scene.h"
#include "level/GameScene.h"
#include "model/Passed.h"

using namespace engine;

namespace {
const Color4B kSea(15, 86, 143, 255);
}

bool MenuScene::init() {
    if (!Scene::init()) return false;
    // Nothing a play loaded is kept once the map is back.
    GameScene::clearCache();
    const int passedLevels = Passed::getInstance()->getPassedNum();
    focusLevel = std::min(passedLevels, kLastLevelIndex);
    const Size size = getContentSize();
    addChild(LayerColor::create(kSea, size.width, size.height));
    return true;
}

void MenuScene::onEnter() {
    Scene::onEnter();
    if (entryMessage.empty()) return;
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString(entryMessage), kEntryMessageSeconds);
    entryMessage.clear();
}
