// The figures' files, their change rules, what follows a one-shot animation and the health bar.
#include <gtest/gtest.h>

#include "level/rules/FigureRules.h"

namespace {

// DefaultRole ignores the index, so 0 and 3 both give role0. The other roles add a look number one
// above the index: ScoreRole at 2 gives role2-3. MoveRole at 3 still gives 3, which holds the look
// at its last file.
TEST(FigureRulesTest, RoleFiles) {
    EXPECT_EQ(FigureRules::roleFile(DefaultRole, 0, RoleNormal), "role0.csb");
    EXPECT_EQ(FigureRules::roleFile(DefaultRole, 3, RoleAttack), "role0-attack.csb");
    EXPECT_EQ(FigureRules::roleFile(DefaultRole, 0, RoleDizzy), "role0-dizzy.csb");
    EXPECT_EQ(FigureRules::roleFile(ScoreRole, 2, RoleAttack), "role2-3-attack.csb");
    EXPECT_EQ(FigureRules::roleFile(TargetRole, 0, RoleNormal), "role1-1.csb");
    EXPECT_EQ(FigureRules::roleFile(TimeRole, 1, RoleDizzy), "role5-2-dizzy.csb");
    EXPECT_EQ(FigureRules::roleFile(MoveRole, 3, RoleNormal), "role4-3.csb");
}

// A boss file is the kind's name, a look number held within that kind's range, and a suffix for
// the status. The shrimp has no anger or skill file, so both fall back to its plain one, while its
// strike has a file of its own.
TEST(FigureRulesTest, BossFiles) {
    EXPECT_EQ(FigureRules::bossFile(1, 7, BossNormal), "boss-crab4.csb") << "the look stops at the kind's last";
    EXPECT_EQ(FigureRules::bossFile(0, 1, BossAnger), "boss-shrimp1.csb");
    EXPECT_EQ(FigureRules::bossFile(0, 2, BossSkill), "boss-shrimp2.csb");
    EXPECT_EQ(FigureRules::bossFile(0, 3, BossStrike), "boss-shrimp3-strike.csb");
    EXPECT_EQ(FigureRules::bossFile(8, 6, BossEnd), "boss-pagurian6-end.csb");
    EXPECT_EQ(FigureRules::bossFile(11, 0, BossAnger), "boss-jellyfish1-anger.csb") << "look at least 1";
    EXPECT_EQ(FigureRules::bossFile(6, 2, BossSkill), "boss-stone2-skill.csb");
}

TEST(FigureRulesTest, WhichChangesAPlayingAnimationAllows) {
    struct Case {
        // Kept as an int so that -1 can stand for no animation yet; it equals no status, so even
        // the normal loop may start.
        int showing;
        BossStatus asked;
        bool changes;
    };
    // Asking for the status already showing is refused. A skill gives way to the end but not to a
    // strike, a strike gives way to a skill or the end, and nothing replaces the end.
    const std::vector<Case> cases = {
        {-1, BossNormal, true},     {BossNormal, BossNormal, false}, {BossNormal, BossAnger, true},
        {BossNormal, BossStrike, true}, {BossAnger, BossSkill, true},  {BossSkill, BossStrike, false},
        {BossSkill, BossNormal, false}, {BossSkill, BossEnd, true},    {BossStrike, BossNormal, false},
        {BossStrike, BossAnger, false}, {BossStrike, BossSkill, true}, {BossStrike, BossEnd, true},
        {BossEnd, BossNormal, false},   {BossEnd, BossSkill, false},   {BossEnd, BossEnd, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FigureRules::bossChanges(c.showing, c.asked), c.changes) << c.showing << " → " << c.asked;

    // An attack plays out before the normal or dizzy loop may return, whereas a dizzy figure can
    // still be made to attack.
    EXPECT_FALSE(FigureRules::roleChanges(RoleAttack, RoleNormal));
    EXPECT_FALSE(FigureRules::roleChanges(RoleAttack, RoleDizzy));
    EXPECT_FALSE(FigureRules::roleChanges(RoleNormal, RoleNormal));
    EXPECT_TRUE(FigureRules::roleChanges(RoleNormal, RoleAttack));
    EXPECT_TRUE(FigureRules::roleChanges(-1, RoleNormal));
    EXPECT_TRUE(FigureRules::roleChanges(RoleDizzy, RoleAttack));
}

// The crab turns angry when one more move would fill its period: counter 2 of 3 does, counter 1
// does not.
TEST(FigureRulesTest, AfterASkillOrStrike) {
    BossInfo crab;
    crab.bossKind = 1;
    crab.skillPeriod = 3;
    crab.skillCounter = 2;
    EXPECT_EQ(FigureRules::bossAfterOneShot(crab), BossAnger) << "its skill comes with the next move";
    crab.skillCounter = 1;
    EXPECT_EQ(FigureRules::bossAfterOneShot(crab), BossNormal);
    // The counter goes back to 2 because the copy holds 1 by now; only the kind then differs from
    // the angry crab.
    BossInfo shrimp = crab;
    shrimp.bossKind = 0;
    shrimp.skillCounter = 2;
    EXPECT_EQ(FigureRules::bossAfterOneShot(shrimp), BossNormal) << "the shrimp never turns angry";

    // Stunning needs both the flag and a high enough number: 6 passes and 1 does not.
    EXPECT_TRUE(FigureRules::roleStunned(true, 6));
    EXPECT_FALSE(FigureRules::roleStunned(false, 6));
    EXPECT_FALSE(FigureRules::roleStunned(true, 1));
}

TEST(FigureRulesTest, TheIdleLoopPlaysTheFirstClipTwiceThenTheSecond) {
    std::vector<std::string> clips;
    // Six steps cover two full rounds, so steps 2 and 5 must give the second clip and step 3 must
    // start over.
    for (int step = 0; step < 6; ++step) clips.push_back(FigureRules::idleClip(step));
    EXPECT_EQ(clips, (std::vector<std::string>{"animation0", "animation0", "animation1", "animation0", "animation0",
                                               "animation1"}));
}

// Text without a comma gives no offset at all, even when it is a number. With a comma, a part that
// is missing or not numeric counts as 0, so "4," keeps its x.
TEST(FigureRulesTest, OffsetsFromText) {
    EXPECT_EQ(FigureRules::offsetFromText("12.5,-3"), engine::Vec2(12.5f, -3));
    EXPECT_EQ(FigureRules::offsetFromText("7"), engine::Vec2::ZERO);
    EXPECT_EQ(FigureRules::offsetFromText(""), engine::Vec2::ZERO);
    EXPECT_EQ(FigureRules::offsetFromText("4,"), engine::Vec2(4, 0));
    EXPECT_EQ(FigureRules::offsetFromText("a,b"), engine::Vec2::ZERO);
}

TEST(FigureRulesTest, HealthBarRaiseByKindAndLevel) {
    struct Case {
        int kind, level;
        float raise;
    };
    // The level matters for some kinds only in part: kind 2 gives 78 at level 2 but 72 at 1 and 3,
    // while kind 9 has a different raise at each of its three levels. The raises are whole
    // numbers, which a float holds exactly, so plain equality is enough.
    const std::vector<Case> cases = {{0, 1, 117}, {1, 2, 110}, {2, 2, 78},  {2, 1, 72},  {2, 3, 72},  {3, 1, 115},
                                     {4, 1, 95},  {5, 1, 96},  {6, 1, 87},  {7, 1, 102}, {8, 1, 91},  {9, 1, 89},
                                     {9, 3, 94},  {9, 2, 101}, {10, 1, 110}, {11, 4, 95}};
    for (const Case& c : cases)
        EXPECT_EQ(FigureRules::healthBarRaise(c.kind, c.level), c.raise) << c.kind << " level " << c.level;
}

TEST(FigureRulesTest, BossHealth) {
    BossInfo boss;
    boss.hitPoints = 3000;
    boss.damage = 750;
    EXPECT_EQ(FigureRules::bossHealth(boss).remaining, 2250);
    EXPECT_FLOAT_EQ(FigureRules::bossHealth(boss).percent, 75);
    // Damage 500 beyond the hit points must leave 0, not -500, and the percentage must stop at 0
    // with it.
    boss.damage = 3500;
    EXPECT_EQ(FigureRules::bossHealth(boss).remaining, 0);
    EXPECT_FLOAT_EQ(FigureRules::bossHealth(boss).percent, 0);
    boss.hitPoints = 0;
    EXPECT_FLOAT_EQ(FigureRules::bossHealth(boss).percent, 0) << "no division by zero";
}

}  // namespace
