#pragma once
// The end check after the board's turn: whether the level is won, its limit spent, or the next
// move is the player's. Pure over the play's figures; the scene takes the exit.
#include <vector>

#include "level/rules/BossInfo.h"
#include "level/rules/ElementType.h"
#include "level/rules/TargetAndRealized.h"

enum class EndExit {
    NextMove,         // the player moves again
    Win,              // bonus time and the win popup
    ContinueOffer,    // the limit is spent short of the goal
    TrainingResult,   // a training game's limit is spent
};

struct EndPlay {
    GameTargetType targetType = TargetCollect;
    int endState = 0;   // 0 playing, 1 limit spent, 2 won, 3 bonus time
    BossInfo bossInfo;
    int currentScore = 0;
    std::vector<int> starScores;
    const LevelTargets* targets = nullptr;
};

struct EndDecision {
    EndExit exit = EndExit::NextMove;
    bool wonNow = false;         // this check found the goal reached: endState 2, the clock stops
    bool bossDefeated = false;   // the boss shows its end
};

class EndCheck {
public:
    static EndDecision decide(const EndPlay& play);
    // Every target collected; a level without targets has nothing left to collect.
    static bool allTargetsMet(const LevelTargets& targets);
};
