#pragma once
// The bonuses a level gets from the player level and the role in play.
#include "model/RoleType.h"

struct RoleAttributes {
    float collectMultiple = 1;
    float scoreMultiple = 1;
    float damageMultiple = 1;
    int bonusMoves = 0;
    int bonusSeconds = 0;

    // The player level alone.
    static RoleAttributes forPlayer(unsigned playerLevel);
    // The player level with `role` at `roleLevel`; a value that names no role adds nothing.
    static RoleAttributes forPlayerAndRole(unsigned playerLevel, RoleType role, unsigned roleLevel);

    // Copies into every output that is given.
    void writeTo(float* collect, float* score, float* damage, int* moves, int* seconds) const;
};
