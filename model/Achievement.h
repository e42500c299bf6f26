#pragma once
// The eleven long-term achievements: progress reported by the other models, three levels each,
// rewards taken in order on the achievement screen. Progress is stored one frame after it is
// reported (so a burst of reports is written once), a reward at once, and everything again when
// the application goes to the background. Every change is queued for the server.
#include <string>
#include <vector>

#include "model/AchievementInfo.h"
#include "model/AchievementType.h"

namespace engine {
class EventListenerCustom;
}

class Achievement {
public:
    // Made on first use from the store and kept for the whole run.
    static Achievement* getInstance();
    // Tests: frees the singleton (dropping a pending save); the next use reads the store again.
    static void destroyInstance();

    // Types 1 to 11 in order.
    const std::vector<AchievementInfo>& getAchievements() const { return achievements; }

    // Adds `count` (> 0) to the progress while it is below the last level's condition.
    void realizeAchievement(AchievementType type, int count);
    // Raises the progress to `value` (> 0), at most to the last level's condition; never lowers it.
    void setRealized(AchievementType type, int value);
    // Takes the next level's reward when its condition is met. True when the new count was stored;
    // on false nothing changed. The caller grants the reward itself.
    bool rewardAchievement(AchievementType type);
    // Gives back the last level's reward taken, when the caller could not grant it.
    bool returnAchievementReward(AchievementType type);

    static AchievementLevel getAchievementLevel(unsigned rewarded);
    static unsigned getConditions(AchievementType type, AchievementLevel level);
    // The localised "AchievementIntro_<type>" with the level's condition.
    static std::string getIntro(AchievementType type, AchievementLevel level);
    static std::string getSpriteName(AchievementType type);

    // Writes every record; on success sends "AchievementChange". The whole-state reload calls it
    // after writing the records directly.
    bool saveAchievements();

    std::vector<AchievementInfo> achievements;

private:
    Achievement();
    ~Achievement();
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    AchievementInfo* find(AchievementType type);
    // What follows every progress update below the last level: the notice for a level reached,
    // the new value, the beginner task and present reports, the server change and the deferred save.
    void advance(AchievementInfo& info, int32_t progress);
    void scheduleSave();

    engine::EventListenerCustom* backgroundListener = nullptr;
};
