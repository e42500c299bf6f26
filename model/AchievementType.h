#pragma once
// The eleven long-term achievements and their three levels; the numbers are stored and travel to
// the server (as the change key), so they never shift.
#include <cstdint>

enum AchievementType : int32_t {
    SignAchievement = 1,       // sign-in days
    InviteAchievement = 2,     // invited friends
    LotteryAchievement = 3,    // lottery spins
    PropsAchievement = 4,      // boosters used
    UnlockAchievement = 5,     // roles unlocked
    UpdateAchievement = 6,     // player level
    LevelAchievement = 7,      // levels passed
    TrainingAchievement = 8,   // training games
    LightAchievement = 9,      // light collected
    FishAchievement = 10,      // fry put in the pond
    HarvestAchievement = 11,   // harvest weight
};

constexpr int32_t kFirstAchievementType = SignAchievement;
constexpr int32_t kLastAchievementType = HarvestAchievement;

constexpr bool isAchievementType(int32_t type) {
    return type >= kFirstAchievementType && type <= kLastAchievementType;
}

// Shown as one to three stars.
enum AchievementLevel : int32_t {
    OneStar = 1,
    TwoStars = 2,
    ThreeStars = 3,
};
