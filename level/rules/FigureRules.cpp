/*
 * Plain functions of their arguments that keep no state, so calls may come in any order. The
 * change checks compare a figure's tag with the status asked for; the file functions then turn
 * that status into a name through the suffix helpers. Boss kind is the shared key: it picks the
 * looks, the suffix exceptions and the bar height, so a new kind touches several functions here.
 */
#include "level/rules/FigureRules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Format.h"
#include "level/rules/Boss.h"

using namespace engine;

namespace {

constexpr int kShrimp = 0;
constexpr int kTurtle = 2;
constexpr int kStone = 6;
constexpr int kOctopus = 9;

const char* roleSuffix(RoleStatus status) {
    switch (status) {
    case RoleAttack: return "-attack";
    case RoleDizzy: return "-dizzy";
    default: return "";
    }
}

// The shrimp's anger and skill give no suffix, so both resolve to the same file as its normal
// status.
const char* bossSuffix(int bossKind, BossStatus status) {
    switch (status) {
    case BossAnger: return bossKind == kShrimp ? "" : "-anger";
    case BossSkill: return bossKind == kShrimp ? "" : "-skill";
    case BossStrike: return "-strike";
    case BossEnd: return "-end";
    default: return "";
    }
}

}  // namespace

// A tag of −1 equals no status, so a role whose one-shot has ended accepts any request.
bool FigureRules::roleChanges(int showing, RoleStatus asked) { return showing != asked && showing != RoleAttack; }

bool FigureRules::bossChanges(int showing, BossStatus asked) {
    if (showing == asked || showing == BossEnd) return false;
    // Tested before the skill rule below, or a running skill would hold back the end.
    if (asked == BossEnd) return true;
    return showing != BossSkill && (asked == BossSkill || showing != BossStrike);
}

std::string FigureRules::roleFile(RoleType role, int grade, RoleStatus status) {
    if (role == DefaultRole) return format("role0%s.csb", roleSuffix(status));
    const int look = grade <= 0 ? 1 : grade == 1 ? 2 : 3;
    // The file number is one below the enum value: type 3 at grade 1, attacking, gives
    // "role2-2-attack.csb".
    return format("role%d-%d%s.csb", static_cast<int>(role) - 1, look, roleSuffix(status));
}

int FigureRules::bossLooks(int bossKind) {
    static const int looks[] = {4, 4, 5, 5, 5, 5, 5, 5, 6, 4, 3, 3};
    constexpr int kinds = sizeof looks / sizeof looks[0];
    return bossKind >= 0 && bossKind < kinds ? looks[bossKind] : 1;
}

std::string FigureRules::bossFile(int bossKind, int bossLevel, BossStatus status) {
    // std::clamp needs its upper bound to be at least 1, so no entry of the looks table may be 0.
    // Kind 10 at level 9 gives look 3.
    const int look = std::clamp(bossLevel, 1, bossLooks(bossKind));
    return format("boss-%s%d%s.csb", Boss::kindName(bossKind).c_str(), look, bossSuffix(bossKind, status));
}

BossStatus FigureRules::bossAfterOneShot(const BossInfo& boss) {
    // 64 bits: a damaged file's period must not overflow the comparison.
    const bool skillNext = static_cast<int64_t>(boss.skillPeriod) == static_cast<int64_t>(boss.skillCounter) + 1;
    // A period of 5 with the counter at 4 gives anger; at 3 it gives normal.
    return boss.bossKind != kShrimp && skillNext ? BossAnger : BossNormal;
}

bool FigureRules::roleStunned(bool roleDizzy, int bossKind) { return roleDizzy && bossKind == kStone; }

const char* FigureRules::idleClip(int step) { return step % kIdleSteps == 2 ? "animation1" : "animation0"; }

// strtof stops at the first character that fits no number and yields 0 when there is none:
// "12,abc" gives (12, 0).
Vec2 FigureRules::offsetFromText(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return Vec2::ZERO;
    const std::string x = text.substr(0, comma);
    const std::string y = text.substr(comma + 1);
    return Vec2(std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr));
}

float FigureRules::healthBarRaise(int bossKind, int bossLevel) {
    switch (bossKind) {
    case 0: return 117;
    case 1: return 110;
    case kTurtle: return bossLevel == 1 || bossLevel == 3 ? 72 : 78;
    case 3: return 115;
    case 4: return 95;
    case 5: return 96;
    case kStone: return 87;
    case 7: return 102;
    case 8: return 91;
    case kOctopus: return bossLevel == 1 ? 89 : bossLevel == 3 ? 94 : 101;
    case 10: return 110;
    case 11: return 95;
    default: return 0;
    }
}

FigureRules::Health FigureRules::bossHealth(const BossInfo& boss) {
    Health health;
    // Subtracted in 64 bits, then floored: 50 hit points with 80 damage leave 0.
    health.remaining = static_cast<int>(std::max<int64_t>(0, int64_t{boss.hitPoints} - boss.damage));
    // The level refuses a boss without hit points; a zero total still shows an empty bar.
    if (boss.hitPoints > 0) health.percent = static_cast<float>(health.remaining) * 100.0f / boss.hitPoints;
    return health;
}
