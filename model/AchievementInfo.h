#pragma once
// One achievement's record: its progress and how many of its levels were rewarded (0 to 3).
#include "model/AchievementType.h"
#include "model/MaskedValue.h"

struct AchievementInfo {
    AchievementType type = SignAchievement;
    MaskedValue realized;
    MaskedValue rewarded;
};
