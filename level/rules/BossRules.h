#pragma once
// The boss's answer to each move, without drawing: its move counter, which fish a skill takes,
// where each shooting kind's projectile starts and what it makes of a fish, and which target kinds
// the turtle forbids. The scene plays the skills and lands them.
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "level/rules/BoardState.h"
#include "level/rules/BossInfo.h"
#include "level/rules/ElementType.h"
#include "level/rules/RandomEngine.h"

enum class BossTurnStep {
    None,    // no boss turn, or a move that only counts
    Anger,   // the skill comes with the next move
    Skill,   // the counter starts over and the skill of the kind follows
};

struct BossTurn {
    BossTurnStep step = BossTurnStep::None;
    int32_t skillCounter = 0;    // the counter after this turn
    bool roleRecovers = false;   // the stone's stun ends with this turn

    bool operator==(const BossTurn&) const = default;
};

// How a shooting kind's projectile leaves the boss and what it makes of the fish it hits.
struct BossShot {
    engine::Vec2 offset;           // from the boss's position
    int delayFrames = 0;           // after the skill starts
    ElementType becomes = Random;  // a new piece of this kind (status 0); Random: a new status
    int32_t status = Normal;       // the fish's new status when `becomes` is Random
    bool animated = false;

    bool operator==(const BossShot&) const = default;
};

class BossRules {
public:
    static constexpr int kShrimp = 0, kCrab = 1, kTurtle = 2, kMonster = 3, kShark = 4, kStarfish = 5, kStone = 6,
                         kMerman = 7, kPagurian = 8, kOctopus = 9, kCoral = 10, kJellyfish = 11;
    static constexpr int kMermanHealPerFish = 50;

    // A boss level whose boss has a turn (the shrimp never acts).
    static bool acts(GameTargetType targetType, const BossInfo& boss);
    // One boss turn: the counter goes up by one; angry one move before the skill, the skill at
    // the period. Nothing when the boss does not act.
    static BossTurn turn(GameTargetType targetType, const BossInfo& boss, bool roleDizzy);

    // The fish a skill takes: plain colour fish outside the charged eels' cells, in cell order,
    // shuffled, the first `skillCount` of them.
    static std::vector<int> skillCells(const BoardState& board, const std::vector<int>& chargedEelCells,
                                       int skillCount, RandomEngine& random);

    // The shot of a shooting kind; none for the shrimp, turtle, stone and merman.
    static std::optional<BossShot> shot(int bossKind, int bossLevel);
    // What a landing projectile makes of the piece the cell holds then; none when it is left as it
    // is. A new status lands only on a colour fish: no other kind has the fish's statuses.
    static std::optional<PieceRecord> landing(const BossShot& shot, const std::optional<PieceRecord>& piece);

    // The turtle's choice: the level's target kinds in ascending order, shuffled, the first
    // min(skillCount, kinds − 1): one kind always stays allowed. `kinds` must be ascending.
    static std::vector<ElementType> forbidKinds(const std::vector<ElementType>& kinds, int skillCount,
                                                RandomEngine& random);
};
