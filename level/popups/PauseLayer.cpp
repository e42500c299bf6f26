/*
 * Fills a popup with the shared rows of setting_controls and, beneath them, leave buttons chosen
 * by the parent scene's target type. Events of sharing, rating, help, feedback and the two
 * switches go straight on to those helpers, while quit and restart meet in confirmLeaving, which
 * swaps this popup for a WarningLayer. The scene is found through getParent(), so the popup has to
 * be a direct child of the GameScene for the right buttons to appear.
 */
#include "level/popups/PauseLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/core/Ref.h"
#include "engine/ui/ControlButton.h"
#include "level/popups/WarningLayer.h"
#include "level/scene/GameScene.h"
#include "ui/SettingControls.h"
#include "ui/SettingLayer.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {
constexpr float kBarBottomInset = 147;
constexpr float kLeaveButtonY = 77;
// The two leave buttons stand this far left and right of the middle.
constexpr float kLeaveButtonOffset = 140 + 30;
}  // namespace

bool PauseLayer::init() {
    return PopupLayer::init(LocalLanguage::getInstance()->localizedString("Pause"), kHeight, true);
}

// The buttons are built here and not in init, because isTraining() asks the parent and the popup
// has none until it is added.
void PauseLayer::onEnter() {
    PopupLayer::onEnter();
    setting_controls::build(this, kHeight, setting_controls::kBarHeight / 2 + kBarBottomInset);
    addLeaveButtons();
}

// Null both without a parent and under a parent of another class; isTraining() then answers false
// and the level's two buttons are built.
GameScene* PauseLayer::gameScene() const { return dynamic_cast<GameScene*>(getParent()); }

bool PauseLayer::isTraining() const {
    const GameScene* scene = gameScene();
    return scene && scene->targetType == TargetTraining;
}

void PauseLayer::addLeaveButtons() {
    LocalLanguage* language = LocalLanguage::getInstance();
    if (isTraining()) {
        ControlButton* quit = makeTitledButton("btn-r-l.png", language->localizedString("QuitTraining"));
        quit->setPosition(kContentWidth / 2, kLeaveButtonY);
        quit->addTargetWithActionForControlEvents(this, &PauseLayer::quitBtnTouchUpInside,
                                                  Control::EventType::TOUCH_UP_INSIDE);
        quit->setName("QuitTraining");
        contentNode->addChild(quit);
        return;
    }
    ControlButton* quit = makeTitledButton("btn-b-l.png", language->localizedString("Quit"));
    quit->setPosition(kContentWidth / 2 - kLeaveButtonOffset, kLeaveButtonY);
    quit->addTargetWithActionForControlEvents(this, &PauseLayer::quitBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    quit->setName("Quit");
    contentNode->addChild(quit);
    ControlButton* restart = makeTitledButton("btn-g-l.png", language->localizedString("Restart"));
    restart->setPosition(kContentWidth / 2 + kLeaveButtonOffset, kLeaveButtonY);
    restart->addTargetWithActionForControlEvents(this, &PauseLayer::restartBtnTouchUpInside,
                                                 Control::EventType::TOUCH_UP_INSIDE);
    restart->setName("Restart");
    contentNode->addChild(restart);
}

// No task and no reward come from this share.
void PauseLayer::shareBtnTouchUpInside(Ref* sender, Control::EventType) {
    setting_controls::share(sender, SettingLayer::shareText());
}

void PauseLayer::rateBtnTouchUpInside(Ref*, Control::EventType) { setting_controls::rate(); }

void PauseLayer::helpBtnTouchUpInside(Ref*, Control::EventType) { setting_controls::openHelp(this); }

void PauseLayer::feedbackBtnTouchUpInside(Ref*, Control::EventType) { setting_controls::feedback(); }

void PauseLayer::musicSwitchValueChange(Ref* sender, Control::EventType) { setting_controls::music(sender); }

void PauseLayer::soundSwitchValueChange(Ref* sender, Control::EventType) { setting_controls::sound(sender); }

void PauseLayer::quitBtnTouchUpInside(Ref*, Control::EventType) { confirmLeaving(true, isTraining()); }

// Training builds no restart button, so the second argument can be a plain false.
void PauseLayer::restartBtnTouchUpInside(Ref*, Control::EventType) { confirmLeaving(false, false); }

void PauseLayer::confirmLeaving(bool isQuit, bool training) {
    CommonUtils::playClickSound();
    GameScene* scene = gameScene();
    WarningLayer* warning = WarningLayer::create(training);
    // Both are checked before anything changes, so a failure leaves this popup standing as it was.
    if (!scene || !warning) return;
    warning->isQuit = isQuit;
    // The level scene outlives both popups: the rebuilt pause popup goes onto it.
    const std::function<void()> resume = closeCallback;
    // The lambda holds the scene and a copy of the callback, not `this`, because this popup is
    // removed below and may be destroyed before the player cancels.
    warning->closeCallback = [scene, resume] {
        auto* pause = createAutoreleased<PauseLayer>();
        if (!pause) return;
        pause->closeCallback = resume;
        scene->addChild(pause);
    };
    // The removal after this must stay last: it can release the popup, and no member may be used
    // from then on.
    scene->addChild(warning);
    // Removed without its closeCallback: the clock stays stopped until the new pause popup closes.
    removeFromParent();
}
