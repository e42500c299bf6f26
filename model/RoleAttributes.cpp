/*
 * Turns a player level and, optionally, a role with its level into the bonuses for a game. The
 * player level sets a shared base for the three multipliers plus extra moves and seconds, and the
 * role then raises exactly one of those five values. Nothing is stored between calls: each result
 * is a fresh value that writeTo can unpack.
 */
#include "model/RoleAttributes.h"

namespace {

// The multiplier bonus of the collecting, scoring and boss roles: it grows faster in each tier.
float multiplierBonus(unsigned roleLevel) {
    // The tiers join without a jump: level 10 gives 0.3 and level 11 gives 0.32, level 20 gives
    // 0.5 and level 21 gives 0.53.
    const float level = static_cast<float>(roleLevel);
    if (roleLevel <= 10) return 0.2f + 0.01f * level;
    if (roleLevel <= 20) return 0.3f + 0.02f * (level - 10);
    return 0.5f + 0.03f * (level - 20);
}

// Adds one second per level up to level 3, then two: level 3 gives 8, level 4 gives 10, level 5
// gives 12.
int timeBonus(unsigned roleLevel) {
    const int level = static_cast<int>(roleLevel);
    return roleLevel <= 3 ? level + 5 : 2 * level + 2;
}

}  // namespace

RoleAttributes RoleAttributes::forPlayer(unsigned playerLevel) {
    RoleAttributes attributes;
    // The cast comes before the subtraction, so level 0 gives 0.99 instead of wrapping round as an
    // unsigned number would.
    const float base = 1.0f + 0.01f * (static_cast<float>(playerLevel) - 1.0f);
    attributes.collectMultiple = attributes.scoreMultiple = attributes.damageMultiple = base;
    // Whole division: player level 14 gives 2 moves and 4 seconds.
    attributes.bonusMoves = static_cast<int>(playerLevel / 5);
    attributes.bonusSeconds = static_cast<int>(playerLevel / 3);
    return attributes;
}

RoleAttributes RoleAttributes::forPlayerAndRole(unsigned playerLevel, RoleType role, unsigned roleLevel) {
    RoleAttributes attributes = forPlayer(playerLevel);
    switch (role) {
        case TargetRole: attributes.collectMultiple += multiplierBonus(roleLevel); break;
        case ScoreRole: attributes.scoreMultiple += multiplierBonus(roleLevel); break;
        case BossRole: attributes.damageMultiple += multiplierBonus(roleLevel); break;
        case MoveRole: attributes.bonusMoves += static_cast<int>(roleLevel) + 3; break;
        case TimeRole: attributes.bonusSeconds += timeBonus(roleLevel); break;
        default: break;
    }
    return attributes;
}

void RoleAttributes::writeTo(float* collect, float* score, float* damage, int* moves, int* seconds) const {
    if (collect) *collect = collectMultiple;
    if (score) *score = scoreMultiple;
    if (damage) *damage = damageMultiple;
    if (moves) *moves = bonusMoves;
    if (seconds) *seconds = bonusSeconds;
}
