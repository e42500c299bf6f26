#include "app/LevelDevelopmentScreens.h"

#include <functional>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "level/popups/PauseLayer.h"
#include "level/popups/SuccessfulLayer.h"
#include "level/popups/TargetLayer.h"
#include "level/scene/GameScene.h"
#include "ui/DevelopmentScreens.h"

using namespace engine;

namespace {

constexpr const char* kWaitKey = "ShowOverLevel";
// The scheduler's target of the wait; no node, since the level scene is only built later.
const int kWaitTarget = 0;

// The start panel has gone and the first settle has handed the board to the player.
bool boardSettled(const GameScene* level) {
    for (const Node* child : level->getChildren())
        if (dynamic_cast<const TargetLayer*>(child)) return false;
    return !level->busy && !level->isScheduled(GameScene::kWaitReadyForClear) &&
           !level->isScheduled(GameScene::kWaitClearing);
}

// Runs `show` on the level once its board has settled.
bool overSettledLevel(std::function<void(GameScene*)> show) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->schedule(
        [scheduler, show](float) {
            auto* level = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
            if (!level) return;
            // The popups come after the box of new pieces, which a player taps away first.
            level->closeNewElementBox();
            if (!boardSettled(level)) return;
            scheduler->unschedule(kWaitKey, &kWaitTarget);
            show(level);
        },
        &kWaitTarget, 0, false, kWaitKey);
    return true;
}

PauseLayer* pauseOver(GameScene* level) {
    level->pauseBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    for (Node* child : level->getChildren())
        if (auto* pause = dynamic_cast<PauseLayer*>(child)) return pause;
    return nullptr;
}

// The level ended with its third star's score; the win is recorded as a won play records it.
void winOver(GameScene* level) {
    if (level->starScores.size() >= 3) level->currentScore = level->starScores[2];
    level->endState = 2;
    level->busy = true;
    if (SuccessfulLayer* popup = SuccessfulLayer::create(level)) level->addChild(popup);
}

}  // namespace

void registerLevelDevelopmentScreens() {
    registerDevelopmentScreen("pause", ScreenPlace::OverLevel, [] { return overSettledLevel(pauseOver); });
    registerDevelopmentScreen("quit", ScreenPlace::OverLevel, [] {
        return overSettledLevel([](GameScene* level) {
            if (PauseLayer* pause = pauseOver(level)) pause->quitBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        });
    });
    registerDevelopmentScreen("restart", ScreenPlace::OverLevel, [] {
        return overSettledLevel([](GameScene* level) {
            if (PauseLayer* pause = pauseOver(level)) pause->restartBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        });
    });
    registerDevelopmentScreen("continue", ScreenPlace::OverLevel, [] {
        return overSettledLevel([](GameScene* level) { level->showContinueOffer(level->limitType == LimitTime); });
    });
    registerDevelopmentScreen("lose", ScreenPlace::OverLevel,
                              [] { return overSettledLevel([](GameScene* level) { level->showFailed(); }); });
    registerDevelopmentScreen("win", ScreenPlace::OverLevel, [] { return overSettledLevel(winOver); });
}
