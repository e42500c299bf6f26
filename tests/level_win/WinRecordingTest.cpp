// The recording of a won level: the model writes in their order and the stores after them.
#include <gtest/gtest.h>

#include <set>

#include "model/Life.h"
#include "model/Passed.h"
#include "model/Role.h"
#include "tests/level_win/WinModelsFixture.h"

namespace {

// One, two and three stars start at 100, 200 and 300, so 250 gives two and 50 gives none.
const std::vector<int> kStarScores = {100, 200, 300};

struct WinCase {
    const char* name;
    int levelIndex;
    int passedBefore;   // levels 0 … passedBefore − 1 won before, each with priorStars and priorScore
    int priorStars;
    int priorScore;
    int score;
    GameTargetType target;
    // The expected log of model calls, compared as a whole, so a call that is missing, extra or
    // out of order fails the case.
    std::vector<std::string> calls;
    int stars, exp, fragments;
    bool newBest;
    bool drawn;   // the fragment role came from two draws of the generator
};

// Failure messages show the case's name instead of the struct's bytes.
void PrintTo(const WinCase& c, std::ostream* out) { *out << c.name; }

class WinRecordingTest : public WinModelsFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinRecordingTest, WritesTheModelsInOrder) {
    const WinCase& c = GetParam();
    passLevels(c.passedBefore, c.priorStars, c.priorScore);
    // One of the five lives is spent first, as in a real play; with all five left, a life given
    // back could not be seen.
    ASSERT_TRUE(Life::useOneLife());
    // The sum over the three roles these cases can reach shows how many fragments were added,
    // whichever role was drawn.
    const int fragmentsBefore = Role::getInstance()->getRoleFragment(BossRole) +
                                Role::getInstance()->getRoleFragment(TargetRole) +
                                Role::getInstance()->getRoleFragment(MoveRole);
    // A fixed seed makes the drawn role the same in each run.
    RandomEngine random(7);
    RecordingWinModels models;

    const WinRecord record =
        win_recording::record({c.levelIndex, kStarScores, c.score, c.target, LimitMove}, models, random);

    EXPECT_EQ(models.calls, c.calls);
    EXPECT_EQ(record.stars, c.stars);
    EXPECT_EQ(record.exp, c.exp);
    EXPECT_EQ(record.fragments, c.fragments);
    EXPECT_EQ(record.newBest, c.newBest);
    // A first pass has no earlier result and reports 0; a replay reports the score stored before
    // this win.
    EXPECT_EQ(record.previousScore, static_cast<unsigned>(c.levelIndex < c.passedBefore ? c.priorScore : 0));
    // A second generator with the same seed is moved on by one canonical(), which takes two draws,
    // only where a draw is expected. Equal states then prove that the win used exactly that many;
    // a boss level or a win without fragments must leave the generator untouched.
    RandomEngine untouched(7);
    if (c.drawn) untouched.canonical();
    EXPECT_EQ(random.state(), untouched.state());
    if (c.fragments == 0) {
        // Without fragments no role is chosen.
        EXPECT_EQ(record.fragmentRole, DefaultRole);
    }

    // The stores after: the result (a better score replaces the whole result), the life, the
    // fragments and the experience.
    const bool replay = c.levelIndex < c.passedBefore;
    const PassedInfo& stored = Passed::getInstance()->getPassed().at(static_cast<size_t>(c.levelIndex));
    // A better score replaces stars and points together, even when the stars fall: 3 stars with
    // 100 points become 2 stars with 250. An equal or lower score leaves both as they were.
    EXPECT_EQ(stored.stars.value(), replay && !c.newBest ? c.priorStars : c.stars);
    EXPECT_EQ(stored.score.value(), replay && !c.newBest ? c.priorScore : c.score);
    // Four lives are left after the one spent above. From index 3 on the win gives it back, which
    // makes five; on indexes 0 to 2 it stays at four.
    EXPECT_EQ(Life::getLives(), c.levelIndex >= 3 ? 5 : 4);
    const int fragmentsAfter = Role::getInstance()->getRoleFragment(BossRole) +
                               Role::getInstance()->getRoleFragment(TargetRole) +
                               Role::getInstance()->getRoleFragment(MoveRole);
    EXPECT_EQ(fragmentsAfter - fragmentsBefore, c.fragments);
    // The player starts without experience and none of the cases completes a level, so the total
    // equals the gain of this win.
    EXPECT_EQ(Role::getInstance()->getNowExp(), c.exp);
}

// Role numbers: BossRole 4, MoveRole 5 (seed 7 draws u ≥ 0.5); task numbers: GameTask 8, StarTask 9.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinRecordingTest,
    ::testing::Values(
        WinCase{"FirstPassWithTwoStars", 5, 5, 1, 150, 250, TargetCollect,
                {"renewOneLife", "pass 5 2 250", "clearRanking", "realizeTask 8 1", "addRoleFragment 9 5 later",
                 "addExp 80"},
                2, 80, 9, true, true},
        WinCase{"ReplayWithTheSameStars", 5, 6, 2, 280, 250, TargetCollect,
                {"renewOneLife", "pass 5 2 250"}, 2, 0, 0, false, false},
        WinCase{"ReplayWithFewerStarsAndABetterScore", 5, 6, 3, 100, 250, TargetCollect,
                {"renewOneLife", "pass 5 2 250", "clearRanking"}, 2, 0, 0, true, false},
        WinCase{"TwoStarsRaisedToThree", 5, 6, 2, 250, 320, TargetCollect,
                {"renewOneLife", "pass 5 3 320", "clearRanking", "realizeTask 9 1", "addRoleFragment 6 5 later",
                 "addExp 20"},
                3, 20, 6, true, true},
        WinCase{"WonBelowTheFirstThreshold", 5, 5, 1, 150, 50, TargetCollect,
                {"renewOneLife", "pass 5 0 50", "clearRanking", "realizeTask 8 1"}, 0, 0, 0, true, false},
        WinCase{"EqualToTheBestScore", 5, 6, 2, 250, 250, TargetCollect,
                {"renewOneLife", "pass 5 2 250"}, 2, 0, 0, false, false},
        WinCase{"IndexTwoGivesNoLifeBack", 2, 2, 1, 150, 250, TargetCollect,
                {"pass 2 2 250", "clearRanking", "realizeTask 8 1", "addRoleFragment 9 5 later", "addExp 80"},
                2, 80, 9, true, true},
        WinCase{"IndexThreeGivesTheLifeBack", 3, 3, 1, 150, 250, TargetCollect,
                {"renewOneLife", "pass 3 2 250", "clearRanking", "realizeTask 8 1", "addRoleFragment 9 5 later",
                 "addExp 80"},
                2, 80, 9, true, true},
        WinCase{"BossLevelFragmentsGoToTheBossRole", 5, 5, 1, 150, 250, TargetBoss,
                {"renewOneLife", "pass 5 2 250", "clearRanking", "realizeTask 8 1", "addRoleFragment 9 4 later",
                 "addExp 80"},
                2, 80, 9, true, false}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

using WinLevelUpTest = WinModelsFixture;

TEST_F(WinLevelUpTest, ExperienceThatCompletesTheLevelRaisesThePlayerLevel) {
    // The first pass with two stars adds 80 to these 480 and so completes level 1.
    Role::getInstance()->exp.setValue(480);
    RandomEngine random(7);
    RecordingWinModels models;
    const WinRecord record = win_recording::record({0, kStarScores, 250, TargetCollect, LimitMove}, models, random);
    EXPECT_TRUE(record.levelledUp);
    EXPECT_EQ(record.playerLevel, 2);
    EXPECT_EQ(Role::getInstance()->getLevel(), 2);
}

TEST(FragmentRoleTest, SeededDrawsReachBothRolesOfATimeAndOfAScoreLevel) {
    // Seed 1 draws u = 0.085: the first role of the pair.
    RandomEngine first(1);
    // 0.085 is below 0.5, and the lower half picks the first role of the pair.
    EXPECT_EQ(win_recording::fragmentRole(TargetCollect, LimitTime, first), TargetRole);
    for (const auto& [target, limit, low, high] :
         {std::tuple{TargetCollect, LimitTime, TargetRole, TimeRole}, std::tuple{TargetScore, LimitMove, ScoreRole, MoveRole}}) {
        std::set<RoleType> reached;
        // Each seed gets a new generator, so the forty picks do not depend on one another and the
        // set shows which roles can be reached at all.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            RandomEngine random(seed);
            reached.insert(win_recording::fragmentRole(target, limit, random));
            // The choice must use exactly two draws, whichever role comes out; otherwise later
            // draws from the same generator would shift.
            RandomEngine twice(seed);
            twice.next();
            twice.next();
            EXPECT_EQ(random.state(), twice.state());
        }
        // Equality of the sets also proves that no third role is ever picked for these seeds.
        EXPECT_EQ(reached, (std::set<RoleType>{low, high}));
    }
}

TEST(StarsForTest, ThresholdsAreComparedAsSignedNumbers) {
    EXPECT_EQ(win_recording::starsFor(299, kStarScores), 2);
    // A threshold is reached by a score equal to it.
    EXPECT_EQ(win_recording::starsFor(300, kStarScores), 3);
    EXPECT_EQ(win_recording::starsFor(99, kStarScores), 0);
    // −5 passes −10 but not 0, which is one star. Compared as unsigned numbers, −5 would be above
    // all three thresholds and give three.
    EXPECT_EQ(win_recording::starsFor(-5, {-10, 0, 10}), 1);
}

}  // namespace
