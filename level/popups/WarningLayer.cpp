/*
 * Builds the quit or restart confirmation: a title bar, a looping animation, one warning text and
 * two buttons. The training flag picks the wording and the animation in init(), so create() sets
 * it before building. Cancel goes straight to the base popup's close, while confirm either opens
 * the map or puts the pre-level popup in this one's place. The level branches need a GameScene as
 * direct parent, since the level index is read from it.
 */
#include "level/popups/WarningLayer.h"

#include "app/MapLoading.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "level/popups/LoopingTimeline.h"
#include "level/scene/GameScene.h"
#include "map/LevelSelectedLayer.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {
constexpr float kAnimationY = 292;
constexpr float kTextFontSize = 30;
constexpr float kTextBelowAnimation = 92 + 20;
constexpr float kButtonY = 77;
constexpr float kButtonOffset = 140 + 30;
const Color4B kDarkText(51, 51, 51, 255);
}  // namespace

WarningLayer* WarningLayer::create(bool isTraining) {
    auto* layer = new WarningLayer();
    layer->isTraining = isTraining;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool WarningLayer::init() {
    LocalLanguage* language = LocalLanguage::getInstance();
    if (!PopupLayer::init(language->localizedString(isTraining ? "QuitConfirm" : "LostLife"), kHeight, false))
        return false;

    auto* text = Label::createWithSystemFont(language->localizedString(isTraining ? "QuitTrainingWarning" : "LostOneLife"),
                                             CommonUtils::getSystemFont(false, FontRegular), kTextFontSize);
    text->setTextColor(kDarkText);
    text->setName("Text");
    const float halfText = text->getContentSize().height / 2;

    const std::string file = isTraining ? "training-quit.csb" : "quit-power-light.csb";
    TimelineNode* animation = LoopingTimeline::create(file);
    // Half the text height raises the animation and cancels out again for the text, which is
    // centred at 292 + 10 - 112 = 190 whatever its height. A taller text therefore pushes the
    // animation up and keeps the 112 gap above its top edge.
    const Vec2 animationAt(kContentWidth / 2, kAnimationY + halfText + 10);
    animation->setPosition(animationAt);
    animation->setName("Animation");
    contentNode->addChild(animation);

    text->setPosition(kContentWidth / 2, animationAt.y - (kTextBelowAnimation + halfText));
    contentNode->addChild(text);

    ControlButton* confirm = makeTitledButton("btn-g-l.png", language->localizedString("Confirm"));
    confirm->setPosition(kContentWidth / 2 - kButtonOffset, kButtonY);
    confirm->addTargetWithActionForControlEvents(this, &WarningLayer::confirmBtnTouchUpInside,
                                                 Control::EventType::TOUCH_UP_INSIDE);
    confirm->setName("Confirm");
    contentNode->addChild(confirm);

    ControlButton* cancel = makeTitledButton("btn-r-l.png", language->localizedString("Cancel"));
    cancel->setPosition(kContentWidth / 2 + kButtonOffset, kButtonY);
    cancel->addTargetWithActionForControlEvents(this, &PopupLayer::closeBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    cancel->setName("Cancel");
    contentNode->addChild(cancel);
    return true;
}

void WarningLayer::confirmBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    // Training leaves before isQuit or the parent is looked at, so neither matters there.
    if (isTraining) {
        MapLoading::open();
        return;
    }
    auto* scene = dynamic_cast<GameScene*>(getParent());
    if (!scene) return;
    if (isQuit) {
        MapLoading::open(scene->levelIndex);
        return;
    }
    LevelSelectedLayer* selected = LevelSelectedLayer::create(scene->levelIndex);
    // When the pre-level popup cannot be built, this one stays open.
    if (!selected) return;
    // Handing the callback on lets closing the new popup still lead back to the opener. The
    // removal comes last because it may release this layer.
    selected->closeCallback = closeCallback;
    scene->addChild(selected);
    removeFromParent();
}
