#include "map/LevelSelectedLayer.h"

#include "app/LevelLoading.h"
#include "app/LoadingScene.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "level/LevelSource.h"
#include "model/Life.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {
constexpr float kButtonY = 77;
}

LevelSelectedLayer* LevelSelectedLayer::create(int levelIndex) {
    auto* layer = new LevelSelectedLayer();
    layer->levelIndex = levelIndex;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LevelSelectedLayer::init() {
    LocalLanguage* language = LocalLanguage::getInstance();
    if (!PopupLayer::init(language->localizedFormat("Level", {int64_t{levelIndex + 1}}), kHeight, true))
        return false;
    ControlButton* start = makeTitledButton("btn-g-l.png", language->localizedString("Start"));
    start->setPosition(kContentWidth / 2, kButtonY);
    start->addTargetWithActionForControlEvents(this, &LevelSelectedLayer::startBtnTouchUpInside,
                                               Control::EventType::TOUCH_UP_INSIDE);
    // A level that cannot be read would take a life and never open.
    start->setEnabled(levelReadable());
    start->setName("Start");
    contentNode->addChild(start);
    return true;
}

bool LevelSelectedLayer::levelReadable() const { return !LevelSource::levelText(levelIndex + 1).empty(); }

void LevelSelectedLayer::startBtnTouchUpInside(Ref*, Control::EventType) {
    if (!levelReadable()) return;
    CommonUtils::playClickSound();
    if (levelIndex >= kFirstPaidLevel && !Life::useOneLife()) return;
    if (LoadingScene* loading = LevelLoading::create(levelIndex, false, false, false))
        Director::getInstance()->replaceScene(loading);
}
