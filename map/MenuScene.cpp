#include "map/MenuScene.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "model/Passed.h"

using namespace engine;

namespace {
const Color4B kSea(15, 86, 143, 255);
}

bool MenuScene::init() {
    if (!Scene::init()) return false;
    const int passedLevels = Passed::getInstance()->getPassedNum();
    focusLevel = std::min(passedLevels, kLastLevelIndex);
    const Size size = getContentSize();
    addChild(LayerColor::create(kSea, size.width, size.height));
    return true;
}
