// The level's limit as the scene shows it, the frame tick of time levels, and the scheduling of
// the clear pass and of the fall that follows it.
#include <string>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "level/rules/LimitRules.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr int kLimitPulseTag = 7201;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void GameScene::update(float dt) {
    Scene::update(dt);
    // The clock stands still while the board moves and once the limit is spent.
    if (endState == 0 && limitType == LimitTime && !busy) countLimit(dt);
}

void GameScene::countLimit(float amount) {
    const bool pulsing = limitLabel && limitLabel->getActionByTag(kLimitPulseTag);
    const LimitCount counted =
        LimitRules::count({limitType, limitValue, movesUsed, elapsedTime, endState}, amount, pulsing);
    limitValue = counted.state.limitValue;
    movesUsed = counted.state.movesUsed;
    elapsedTime = counted.state.elapsedTime;
    endState = counted.state.endState;
    showLimit(counted.shown, counted.pulse);
    if (counted.spentNow && limitType == LimitTime) {
        unscheduleUpdate();
        // A selection kept past the time-out could point at a cell the fall has emptied or
        // refilled by the time a continue gives the board back.
        clearSelection();
        clearOver(true);
    }
}

void GameScene::showLimit(int shown, LimitPulse pulse) {
    if (!limitLabel) return;
    limitLabel->setString(std::to_string(shown));
    if (pulse == LimitPulse::Stop) {
        limitLabel->stopAllActionsByTag(kLimitPulseTag);
        limitLabel->setScale(1.0f);
    } else if (pulse == LimitPulse::Start) {
        AudioEngine::playEffect("stepless", 1.0f, false);
        auto* beat = RepeatForever::create(
            Sequence::create(ScaleTo::create(kPulseSeconds, 1.1f), ScaleTo::create(kPulseSeconds, 1.0f)));
        beat->setTag(kLimitPulseTag);
        limitLabel->runAction(beat);
    }
}

void GameScene::doClear(bool chain) {
    // An Exchange swap never arms a creature turn, so its pass counts as a chain.
    const bool passChain = chain || exchangeArmed();
    unschedule(kWaitReadyForClear);
    schedule([this, passChain](float) { clearPassTick(passChain); }, kWaitReadyForClear);
}

void GameScene::clearOver(bool chain) {
    // Every pass that is no chain gives the board its turn, the snails' advance included.
    if (!chain) {
        creatureTurnPending = true;
        conveyorTurnPending = true;
    }
    unschedule(kWaitClearing);
    schedule([this](float) { fallAndRefill(); }, kWaitClearing);
}
