#pragma once
// The game's fixed rewards. Nothing here changes state: callers grant a map with
// Props::changeNumOfProps and show it with GetProps. An argument outside a table gives an empty map.
#include "model/AchievementType.h"
#include "model/NewbieTaskType.h"
#include "model/PresentType.h"
#include "model/RewardMap.h"
#include "model/StarSectionGrade.h"
#include "model/TaskType.h"

class Reward {
public:
    // Diamonds of one invitation reward.
    static unsigned invitation();
    // Experience and role fragments of a won level; only stars above the best stored before
    // (`previousStars`, 0 on a first pass) earn anything, so a replay without more stars gives 0.
    static int levelPassedExp(unsigned stars, int previousStars);
    static int levelPassedFragment(unsigned stars, int previousStars);

    static RewardMap levelSection(StarSectionGrade grade);
    // RewardsTask draws one item afresh on every call.
    static RewardMap task(TaskType type);
    static RewardMap achievement(AchievementLevel level);
    static RewardMap newbieTask(NewbieTaskType type);
    // `step` counts from 0 and matters only for the presents paid in steps.
    static RewardMap present(PresentType type, unsigned step);
    // Sign-in days 1 to 30.
    static RewardMap checkIn(unsigned day);
    // Wheel sectors 0 to 11; sector 5 holds {None: 1}, a free spin that is never granted.
    static RewardMap lottery(unsigned sector);
};
