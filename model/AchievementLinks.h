#pragma once
// Where achievement progress reaches the beginner tasks and the event presents. The start-up wires
// them: an achievement at or past its first level counts the beginner task FirstAchievement, one
// reaching its last level counts the present AchievementPresent (each while that list is not all
// finished). Unset links do nothing.
#include <functional>

class AchievementLinks {
public:
    using Counter = std::function<void()>;

    static void setFirstLevelReached(Counter counter);
    static void setLastLevelReached(Counter counter);

    static void firstLevelReached();
    static void lastLevelReached();
};
