#pragma once
// The six playable roles; the numbers are stored and travel to the server. Picture and timeline
// file numbers use the value minus 1.
#include <cstdint>

enum RoleType : int32_t {
    DefaultRole = 1,   // owned from the start, always level 1, never upgraded
    TargetRole = 2,    // collects more
    ScoreRole = 3,     // scores more
    BossRole = 4,      // hits bosses harder
    MoveRole = 5,      // more moves
    TimeRole = 6,      // more seconds
};

// The five roles that have levels and fragments, in increasing order.
constexpr RoleType kUpgradableRoles[] = {TargetRole, ScoreRole, BossRole, MoveRole, TimeRole};

// True for TargetRole .. TimeRole.
constexpr bool isUpgradableRole(int32_t role) { return role >= TargetRole && role <= TimeRole; }
