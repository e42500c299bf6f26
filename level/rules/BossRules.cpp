/*
 * Works out a boss's turn and the effect of its skill from plain records, leaving the board and
 * the boss as they were and handing back results to apply. The turn advances the move counter and
 * reports anger or the skill. The skill's victims or forbidden kinds are then drawn with the
 * caller's random engine, and a shot is turned into the piece it leaves when it lands. The counter
 * in the result must be stored back into the boss, or the next turn starts from the old value.
 */
#include "level/rules/BossRules.h"

#include <algorithm>

#include "level/rules/PieceKinds.h"

bool BossRules::acts(GameTargetType targetType, const BossInfo& boss) {
    return targetType == TargetBoss && boss.bossKind != kShrimp;
}

BossTurn BossRules::turn(GameTargetType targetType, const BossInfo& boss, bool roleDizzy) {
    BossTurn turn;
    turn.skillCounter = boss.skillCounter;
    if (!acts(targetType, boss)) return turn;
    // Set on any turn the stone takes while the role is dizzy, whether or not the skill is due.
    turn.roleRecovers = boss.bossKind == kStone && roleDizzy;
    turn.skillCounter = boss.skillCounter + 1;
    // With a period of 3 the counter goes from 0 to 1 (nothing), 2 (anger), then 3, which fires
    // the skill and restarts at 0. A period of 1 fires on each turn and never shows anger, because
    // this test comes first. The match is exact, so the stored counter has to stay below the
    // period.
    if (turn.skillCounter == boss.skillPeriod) {
        turn.skillCounter = 0;
        turn.step = BossTurnStep::Skill;
    } else if (turn.skillCounter == boss.skillPeriod - 1) {
        turn.step = BossTurnStep::Anger;
    }
    return turn;
}

std::vector<int> BossRules::skillCells(const BoardState& board, const std::vector<int>& chargedEelCells,
                                       int skillCount, RandomEngine& random) {
    std::vector<int> cells;
    for (const BoardCell& cell : board.cells) {
        if (!cell.exists || !cell.mainPiece) continue;
        const PieceRecord& piece = *cell.mainPiece;
        if (!PieceKinds::isFish(piece.kind) || piece.status != Normal) continue;
        if (std::find(chargedEelCells.begin(), chargedEelCells.end(), cell.index) != chargedEelCells.end()) continue;
        cells.push_back(cell.index);
    }
    random.shuffle(cells);
    // The lower bound keeps a negative count from becoming a huge size, and the upper one keeps
    // resize from padding the list with zeros, which would read as cell 0.
    cells.resize(std::min(cells.size(), static_cast<size_t>(std::max(skillCount, 0))));
    return cells;
}

std::optional<BossShot> BossRules::shot(int bossKind, int bossLevel) {
    using engine::Vec2;
    switch (bossKind) {
    case kCrab: return BossShot{Vec2(-12, -15), 18, Random, Sad, false};
    case kMonster:
        return BossShot{bossLevel >= 3 ? Vec2(-100, 45) : Vec2(-88, 38), 48, Random, Frozen, true};
    case kShark: return BossShot{Vec2(-60, 2), 54, Shark, 0, false};
    case kStarfish: return BossShot{Vec2(0, -16), 1, Random, Paralysis, false};
    case kPagurian: return BossShot{Vec2(-36, 40), 72, HermitCrab, 0, false};
    case kOctopus: {
        // Any level other than 1 to 3 takes the last offset.
        const Vec2 offset = bossLevel == 1 ? Vec2(-23, 19)
                            : bossLevel == 2 ? Vec2(-49, 26)
                            : bossLevel == 3 ? Vec2(-54, 25)
                                             : Vec2(-50, 15);
        return BossShot{offset, 72, Venom, 0, false};
    }
    case kCoral: return BossShot{Vec2(-25, 13), 60, Reef, 0, false};
    case kJellyfish: return BossShot{bossLevel == 1 ? Vec2(8, -42) : Vec2(8, -54), 72, Jellyfish, 0, false};
    default: return std::nullopt;
    }
}

std::optional<PieceRecord> BossRules::landing(const BossShot& shot, const std::optional<PieceRecord>& piece) {
    if (!piece) return std::nullopt;
    // Starting from a copy keeps the fields that are not set below.
    PieceRecord landed = *piece;
    if (shot.becomes != Random) {
        landed.kind = shot.becomes;
        landed.status = 0;
    } else {
        // A status shot leaves other kinds untouched, while a shot that brings its own kind
        // replaces whatever piece is there.
        if (!PieceKinds::isFish(piece->kind)) return std::nullopt;
        landed.status = shot.status;
    }
    landed.multiple = 0;
    landed.trainingExtra = 0;
    return landed;
}

std::vector<ElementType> BossRules::forbidKinds(const std::vector<ElementType>& kinds, int skillCount,
                                                RandomEngine& random) {
    std::vector<ElementType> chosen = kinds;
    random.shuffle(chosen);
    // Four kinds and a skill count of 5 give min(5, 3) = 3, so one kind stays allowed. With no
    // kinds the minimum is at most -1, and the clamp raises it to 0.
    const int kept = std::clamp(std::min(skillCount, static_cast<int>(kinds.size()) - 1), 0,
                                static_cast<int>(kinds.size()));
    chosen.resize(static_cast<size_t>(kept));
    return chosen;
}
