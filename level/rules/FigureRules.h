#pragma once
// The rules of the role and boss figures that need no drawing: which change a playing animation
// allows, which timeline file shows a status, what follows a one-shot animation, where the boss's
// health bar sits and what it shows.
#include <string>

#include "engine/core/Geometry.h"
#include "level/rules/BossInfo.h"
#include "level/rules/FigureStatus.h"
#include "model/RoleType.h"

class FigureRules {
public:
    // `showing` is the figure's tag: the status it plays, −1 once a one-shot animation has ended.
    // The role keeps its attack to the end and never restarts the status it plays.
    static bool roleChanges(int showing, RoleStatus asked);
    // The end is final; a skill gives way only to the end, a strike only to a skill or the end.
    static bool bossChanges(int showing, BossStatus asked);

    // "role0….csb" for the default role, else "role<type − 1>-<look>….csb" by grade.
    static std::string roleFile(RoleType role, int grade, RoleStatus status);
    // "boss-<kind><look>….csb"; the look is the boss level clamped to the kind's looks.
    static std::string bossFile(int bossKind, int bossLevel, BossStatus status);
    // The number of looks of a boss kind (1 for a kind out of range).
    static int bossLooks(int bossKind);

    // The stone boss has stunned the role: after its attack the role does not return to normal,
    // and the end of the boss's skill or strike shows it dizzy.
    static bool roleStunned(bool roleDizzy, int bossKind);
    // What the boss shows when a skill or strike has played: angry when its skill comes with the
    // next move (never the shrimp), else idle.
    static BossStatus bossAfterOneShot(const BossInfo& boss);

    // The idle loop's clip at step n of each round of three.
    static const char* idleClip(int step);
    static constexpr int kIdleSteps = 3;

    // A figure's "x,y" offset: the text before the first "," and after it as numbers; (0, 0)
    // without a ",".
    static engine::Vec2 offsetFromText(const std::string& text);

    // How far above the boss the health bar sits, by kind and boss level.
    static float healthBarRaise(int bossKind, int bossLevel);
    struct Health {
        int remaining = 0;   // never below 0
        float percent = 0;   // of the bar, 0 … 100
    };
    static Health bossHealth(const BossInfo& boss);
};
