#pragma once
// The boss of a boss level, as read from its file and counted during play.
#include <cstdint>

struct BossInfo {
    // 0-11: shrimp, crab, turtle, monster, shark, starfish, stone, merman, pagurian, octopus, coral,
    // jellyfish (the kind's word in its picture and animation names).
    int32_t bossKind = 0;
    int32_t bossLevel = 0;     // strength, 1 and up
    int32_t hitPoints = 0;
    int32_t damage = 0;        // dealt so far
    int32_t skillCount = 0;    // pieces (for the turtle: target kinds) one skill affects
    int32_t skillPeriod = 0;   // moves between two skills
    int32_t skillCounter = 0;  // moves since the last skill

    bool operator==(const BossInfo&) const = default;
};
