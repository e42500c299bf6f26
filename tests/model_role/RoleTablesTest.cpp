// The pure tables of the roles: costs and their tiers, figure and fragment pictures, level
// bonuses and the random spread of fragments.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>

#include "model/RoleAttributes.h"
#include "model/RoleCosts.h"
#include "model/RoleFragmentSpread.h"
#include "model/RolePictures.h"

namespace {

// Two kinds of role have different borders. For TargetRole, ScoreRole and BossRole the grade rises
// at levels 11, 21 and 31; for MoveRole and TimeRole at 4, 8 and 13. The cases stand on both sides
// of the borders, where an off-by-one would show. The default role and unknown numbers have grade
// 0 and an empty cost.
TEST(RoleTablesTest, CostsAndGradesFollowTheTiersOfEachRoleKind) {
    struct Case {
        RoleType role;
        unsigned level;
        int grade;
        RoleCost upgrade;
    };
    const Case cases[] = {
        {TargetRole, 0, 0, {{Fragment, 100}}},
        {TargetRole, 10, 0, {{Fragment, 100}}},
        {ScoreRole, 11, 1, {{Coin, 5000}, {Fragment, 150}}},
        {ScoreRole, 20, 1, {{Coin, 5000}, {Fragment, 150}}},
        {BossRole, 21, 2, {{Diamond, 50}, {Fragment, 200}}},
        {BossRole, 30, 2, {{Diamond, 50}, {Fragment, 200}}},
        {TargetRole, 31, 3, {{Diamond, 100}, {Fragment, 300}}},
        {TargetRole, 1000, 3, {{Diamond, 100}, {Fragment, 300}}},
        {MoveRole, 3, 0, {{Fragment, 200}}},
        {MoveRole, 4, 1, {{Coin, 10000}, {Fragment, 300}}},
        {TimeRole, 7, 1, {{Coin, 10000}, {Fragment, 300}}},
        {TimeRole, 8, 2, {{Diamond, 100}, {Fragment, 400}}},
        {MoveRole, 12, 2, {{Diamond, 100}, {Fragment, 400}}},
        {TimeRole, 13, 3, {{Diamond, 200}, {Fragment, 600}}},
        {DefaultRole, 1, 0, {}},
        {RoleType(0), 5, 0, {}},
        {RoleType(7), 5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " level " << c.level);
        EXPECT_EQ(RoleCosts::grade(c.role, c.level), c.grade);
        EXPECT_EQ(RoleCosts::upgradeCost(c.role, c.level), c.upgrade);
    }
    // Unlocking has its own price, apart from the upgrade cost at level 0: TargetRole costs 200
    // fragments to unlock, while its upgrade cost at level 0 is 100.
    for (RoleType role : {TargetRole, ScoreRole, BossRole})
        EXPECT_EQ(RoleCosts::unlockCost(role), (RoleCost{{Fragment, 200}}));
    for (RoleType role : {MoveRole, TimeRole}) EXPECT_EQ(RoleCosts::unlockCost(role), (RoleCost{{Fragment, 400}}));
    for (int role : {0, 1, 7}) EXPECT_TRUE(RoleCosts::unlockCost(RoleType(role)).empty());
}

// The stage in the file name changes at the same levels as the grade: BossRole is at stage 2 on
// level 20 and at stage 3 on level 21. The number after "role" is the role's value less one, so
// TargetRole, with value 2, gives role1. The default role has no stage, and Middle and Small share
// the "window-rank-role" names.
TEST(RoleTablesTest, FigureFilesFollowTheStageOfTheRoleLevel) {
    struct Case {
        RoleType role;
        unsigned level;
        RoleSize size;
        const char* file;
    };
    const Case cases[] = {
        {DefaultRole, 1, Big, "window-role0.csb"},
        {DefaultRole, 1, Small, "window-rank-role0.csb"},
        {TargetRole, 10, Big, "window-role1-1.csb"},
        {ScoreRole, 11, Big, "window-role2-2.csb"},
        {BossRole, 20, Middle, "window-rank-role3-2.csb"},
        {BossRole, 21, Small, "window-rank-role3-3.csb"},
        {MoveRole, 3, Big, "window-role4-1.csb"},
        {MoveRole, 4, Middle, "window-rank-role4-2.csb"},
        {TimeRole, 7, Big, "window-role5-2.csb"},
        {TimeRole, 8, Small, "window-rank-role5-3.csb"},
        {RoleType(7), 1, Big, ""},
        {TargetRole, 1, RoleSize(3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " level " << c.level << " size " << c.size);
        EXPECT_EQ(RolePictures::figureFile(c.role, c.level, c.size), c.file);
    }
}

// Big pictures number the roles from 0 for the default role. In the smaller sizes the default
// role's name carries no number, while the others keep theirs: ScoreRole gives 2 in Small. An
// empty name stands for an unknown role or size.
TEST(RoleTablesTest, FragmentPicturesPerRoleAndSize) {
    EXPECT_EQ(RolePictures::fragmentSpriteName(DefaultRole, Big), "window-bag-fragment0.png");
    EXPECT_EQ(RolePictures::fragmentSpriteName(DefaultRole, Middle), "common-rewards-fragment.png");
    EXPECT_EQ(RolePictures::fragmentSpriteName(DefaultRole, Small), "common-rewards-fragment.png");
    EXPECT_EQ(RolePictures::fragmentSpriteName(TargetRole, Big), "window-bag-fragment1.png");
    EXPECT_EQ(RolePictures::fragmentSpriteName(TimeRole, Big), "window-bag-fragment5.png");
    EXPECT_EQ(RolePictures::fragmentSpriteName(ScoreRole, Small), "common-rewards-fragment2.png");
    EXPECT_EQ(RolePictures::fragmentSpriteName(TimeRole, Middle), "common-rewards-fragment5.png");
    EXPECT_EQ(RolePictures::fragmentSpriteName(RoleType(0), Big), "");
    EXPECT_EQ(RolePictures::fragmentSpriteName(RoleType(7), Small), "");
    EXPECT_EQ(RolePictures::fragmentSpriteName(BossRole, RoleSize(-1)), "");
}

// The parts of player and role are added. At player level 10 the factor is 1.09; BossRole adds
// 0.50 to damage at level 20 and 0.65 at level 25, giving 1.59 and 1.74. Moves and seconds add up
// in the same way: MoveRole at level 5 brings 8 moves on top of the 1 from player level 6. An
// unknown role leaves just the player's part.
TEST(RoleTablesTest, LevelBonusesOfPlayerLevelAndRole) {
    struct Case {
        unsigned playerLevel;
        RoleType role;
        unsigned roleLevel;
        float collect, score, damage;
        int moves, seconds;
    };
    const Case cases[] = {
        {1, DefaultRole, 1, 1.0f, 1.0f, 1.0f, 0, 0},
        {15, ScoreRole, 12, 1.14f, 1.48f, 1.14f, 3, 5},
        {15, TimeRole, 4, 1.14f, 1.14f, 1.14f, 3, 15},
        {15, TimeRole, 3, 1.14f, 1.14f, 1.14f, 3, 13},
        {15, TimeRole, 1, 1.14f, 1.14f, 1.14f, 3, 11},
        {10, TargetRole, 10, 1.39f, 1.09f, 1.09f, 2, 3},
        {10, BossRole, 20, 1.09f, 1.09f, 1.59f, 2, 3},
        {10, BossRole, 25, 1.09f, 1.09f, 1.74f, 2, 3},
        {6, MoveRole, 5, 1.05f, 1.05f, 1.05f, 9, 2},
        {6, RoleType(9), 5, 1.05f, 1.05f, 1.05f, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.playerLevel << " role " << c.role << " level " << c.roleLevel);
        const RoleAttributes a = RoleAttributes::forPlayerAndRole(c.playerLevel, c.role, c.roleLevel);
        EXPECT_FLOAT_EQ(a.collectMultiple, c.collect);
        EXPECT_FLOAT_EQ(a.scoreMultiple, c.score);
        EXPECT_FLOAT_EQ(a.damageMultiple, c.damage);
        EXPECT_EQ(a.bonusMoves, c.moves);
        EXPECT_EQ(a.bonusSeconds, c.seconds);
    }
}

// Each output may be null on its own and is then skipped. The moves are 3 from player level 15
// plus 5 from MoveRole at level 2.
TEST(RoleTablesTest, AttributesGoOnlyIntoTheOutputsGiven) {
    const RoleAttributes a = RoleAttributes::forPlayerAndRole(15, MoveRole, 2);
    // Starts at -1 because 0 is a possible bonus; an output left unwritten would otherwise go
    // unnoticed.
    int moves = -1;
    a.writeTo(nullptr, nullptr, nullptr, &moves, nullptr);
    EXPECT_EQ(moves, 8);
    float collect = 0, score = 0, damage = 0;
    int seconds = -1;
    a.writeTo(&collect, &score, &damage, nullptr, &seconds);
    EXPECT_FLOAT_EQ(collect, 1.14f);
    EXPECT_FLOAT_EQ(score, 1.14f);
    EXPECT_FLOAT_EQ(damage, 1.14f);
    EXPECT_EQ(seconds, 5);
}

// Each role gets amount / 5, and amount % 5 different roles get one more. For 7 that is two roles
// with 2 and three with 1; for 1000003 it is 200000 each and three extras.
TEST(RoleTablesTest, SpreadDealsEveryFragmentEvenlyOverTheFiveRoles) {
    for (unsigned amount : {0u, 1u, 3u, 5u, 7u, 12u, 1000003u}) {
        for (uint32_t seed : {1u, 2u, 48271u, 2147483646u}) {
            SCOPED_TRACE(testing::Message() << "amount " << amount << " seed " << seed);
            const auto gains = RoleFragmentSpread::spread(amount, seed);
            unsigned total = 0, extras = 0;
            for (auto [role, count] : gains) {
                EXPECT_TRUE(isUpgradableRole(role));
                // A role without a share is left out of the map, not listed with 0. This is why 3
                // fragments give a map of three entries, and 0 gives an empty one.
                EXPECT_GT(count, 0u);
                EXPECT_TRUE(count == amount / 5 || count == amount / 5 + 1);
                total += count;
                // The comparison adds 1 for each role that holds the larger share.
                extras += count == amount / 5 + 1;
            }
            EXPECT_EQ(total, amount);
            EXPECT_EQ(extras, amount % 5);
            EXPECT_EQ(gains.size(), amount >= 5 ? 5u : amount);
            EXPECT_EQ(RoleFragmentSpread::spread(amount, seed), gains);   // the seed decides alone
        }
    }
}

TEST(RoleTablesTest, SpreadChoosesDifferentRolesForDifferentSeeds) {
    // Each spread of one fragment is a map with a single entry of count 1, so two maps differ only
    // by the role. Five distinct maps therefore mean that all five roles were chosen.
    std::set<std::map<RoleType, unsigned>> seen;
    // Seeds spread over their range, as the random device gives them.
    for (uint32_t k = 1; k <= 200; ++k) seen.insert(RoleFragmentSpread::spread(1, k * 10000019u % 2147483647u));
    EXPECT_EQ(seen.size(), 5u);   // every role can get the single fragment
}

}  // namespace
