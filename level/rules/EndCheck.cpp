#include "level/rules/EndCheck.h"

#include <algorithm>

bool EndCheck::allTargetsMet(const LevelTargets& targets) {
    return std::all_of(targets.begin(), targets.end(),
                       [](const auto& entry) { return entry.second.realizedCount >= entry.second.targetCount; });
}

EndDecision EndCheck::decide(const EndPlay& play) {
    const bool limitSpent = play.endState == 1;
    if (play.targetType == TargetTraining) return {limitSpent ? EndExit::TrainingResult : EndExit::NextMove};
    if (play.endState >= 2) return {EndExit::Win};
    bool won = false;
    switch (play.targetType) {
    case TargetBoss:
        won = play.bossInfo.damage >= play.bossInfo.hitPoints;
        break;
    case TargetScore:
        // A score level is decided only when its limit is spent; one without star scores has no
        // threshold to miss.
        won = limitSpent && (play.starScores.empty() || play.currentScore >= play.starScores.front());
        break;
    case TargetCollect:
        won = !play.targets || allTargetsMet(*play.targets);
        break;
    default:
        break;
    }
    // Reaching the goal with the last move or second still wins.
    if (won) return {EndExit::Win, true, play.targetType == TargetBoss};
    return {limitSpent ? EndExit::ContinueOffer : EndExit::NextMove};
}
