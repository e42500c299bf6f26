#pragma once
// What the role and the boss figures above the board are playing. A figure node's tag holds the
// status it shows, −1 once its one-shot animation has ended.

enum RoleStatus : int {
    RoleNormal = 0,
    RoleAttack = 1,
    RoleDizzy = 2,
};

enum BossStatus : int {
    BossNormal = 0,
    BossAnger = 1,
    BossSkill = 2,
    BossStrike = 3,
    BossEnd = 4,
};
