// The end check at the close of every after-fall pass: win, spent limit or the next move.
#include "common/AudioEngine.h"
#include "level/rules/EndCheck.h"
#include "level/scene/GameScene.h"

void GameScene::endCheck() {
    const EndDecision decision = EndCheck::decide({targetType, endState, bossInfo, currentScore, starScores, &targets});
    if (decision.bossDefeated) {
        refreshBossBloodInfo();
        bossStatusChange(BossEnd);
        AudioEngine::playEffect("bossdead", 1.0f, false);
    }
    if (decision.wonNow) {
        endState = 2;
        // Bonus time must not run the clock out.
        if (limitType == LimitTime) unscheduleUpdate();
    }
    switch (decision.exit) {
    case EndExit::Win:
        bonusStep();
        break;
    case EndExit::ContinueOffer:
        // A butterfly has lost the level already: no continue to pay for, its failure comes next frame.
        if (butterflyFailureDue()) busy = false;
        else showContinueOffer(limitType == LimitTime);
        break;
    case EndExit::TrainingResult:
        showTrainingResult();
        break;
    case EndExit::NextMove:
        autoTipsCheck();
        break;
    }
}
