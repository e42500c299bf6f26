#pragma once
// Where role progress reaches the models that count it. The start-up wires them: a new player
// level and the number of unlocked roles feed the achievements, an upgrade feeds the beginner
// tasks (while they are not all finished). Unset links do nothing.
#include <functional>

class RoleLinks {
public:
    using LevelCounter = std::function<void(int count)>;
    using UpgradeCounter = std::function<void()>;

    static void setPlayerLevelReached(LevelCounter counter);
    static void setUnlockedRolesCounted(LevelCounter counter);
    static void setRoleUpgraded(UpgradeCounter counter);

    static void playerLevelReached(int level);
    static void unlockedRolesCounted(int count);
    static void roleUpgraded();
};
