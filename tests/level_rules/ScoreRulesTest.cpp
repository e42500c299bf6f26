// The figures of booking a removed piece and of adding score.
#include <gtest/gtest.h>

#include "level/rules/ScoreRules.h"
#include "level/rules/TrainingElementExtra.h"

namespace {

// The common starting point of the tests: red fish are the only target, and all other settings
// keep their defaults.
ScorePlay collectPlay() {
    ScorePlay play;
    play.targetKinds = {FishRed};
    return play;
}

// Expected booking of one piece. Score and counting are separate results: a piece that is no
// target, or is removed once endState is 2 or 3, still brings its score but collects nothing.
struct ScoreCase {
    const char* name;
    ScorePlay play;
    PieceRecord piece;
    int baseScore;
    bool noTarget;
    float score;
    bool counts;
    int collected;
};

// The play is taken by value, so a change never reaches another case. The change is a plain
// function pointer, which accepts only lambdas without captures.
ScorePlay with(ScorePlay play, void (*change)(ScorePlay&)) {
    change(play);
    return play;
}

class ScoreRulesTable : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreRulesTable, BooksThePiece) {
    const ScoreCase& c = GetParam();
    const PieceBooking booking = ScoreRules::book(c.play, c.piece, c.baseScore, c.noTarget);
    EXPECT_FLOAT_EQ(booking.score, c.score);
    EXPECT_EQ(booking.counts, c.counts);
    EXPECT_EQ(booking.collected, c.collected);
}

INSTANTIATE_TEST_SUITE_P(ScoreRules, ScoreRulesTable, testing::Values(
    ScoreCase{"PlainFishOfARunOfThree", collectPlay(), {FishRed}, 15, false, 15, true, 1},
    ScoreCase{"ThirdStepOfAChain", with(collectPlay(), [](ScorePlay& p) { p.comboCount = 3; }),
              {FishRed}, 15, false, 45, true, 1},
    ScoreCase{"MultipleDoubleRoleAndCombo", with(collectPlay(), [](ScorePlay& p) {
                  // 30 x 1.5 x 1.2 x 2 is 108, and the piece's role 2 triples that to 324.
                  p.doubleMultiple = 1.5f;
                  p.scoreMultiple = 1.2f;
                  p.comboCount = 2;
              }), {FishRed, 0, 2}, 30, false, 324, true, 4},
    ScoreCase{"FirstStepCountsOnce", with(collectPlay(), [](ScorePlay& p) { p.comboCount = 1; }),
              {FishRed}, 20, false, 20, true, 1},
    ScoreCase{"NotATarget", collectPlay(), {FishBlue}, 15, false, 15, false, 0},
    ScoreCase{"NoTargetCell", collectPlay(), {FishRed}, 15, true, 15, false, 0},
    ScoreCase{"AfterTheWin", with(collectPlay(), [](ScorePlay& p) { p.endState = 2; }),
              {FishRed}, 15, false, 15, false, 0},
    ScoreCase{"InBonusTime", with(collectPlay(), [](ScorePlay& p) { p.endState = 3; }),
              {FishRed}, 40, false, 40, false, 0}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// The remainder of one call must be passed into the next: 7.5 gives 7 and leaves 0.5, then 0.5 +
// 7.5 gives exactly 8. Without it both calls would give 7 and a point would be lost.
TEST(ScoreRulesTest, ScoreCarriesItsFraction) {
    const Carried first = ScoreRules::carry(0, 7.5f);
    EXPECT_EQ(first.whole, 7);
    const Carried second = ScoreRules::carry(first.remainder, 7.5f);
    EXPECT_EQ(second.whole, 8);
    EXPECT_FLOAT_EQ(second.remainder, 0);
}

TEST(ScoreRulesTest, CollectCountsCarryTheirFraction) {
    ScorePlay play = collectPlay();
    play.collectMultiple = 1.5f;
    const PieceBooking first = ScoreRules::book(play, {FishRed}, 15, false);
    EXPECT_EQ(first.collected, 1);
    // Booking does not update the play; the caller has to write the remainder back. Here 1.5 gives
    // 1 and leaves 0.5, and the next 0.5 + 1.5 gives 2.
    play.collectRemainder = first.collectRemainder;
    const PieceBooking second = ScoreRules::book(play, {FishRed}, 15, false);
    EXPECT_EQ(second.collected, 2);
    EXPECT_FLOAT_EQ(second.collectRemainder, 0);
}

TEST(ScoreRulesTest, BossDamageByRoleAndBoss) {
    ScorePlay play = collectPlay();
    play.targetType = TargetBoss;
    play.damageMultiple = 1.2f;
    // The result includes the damage done so far. The play itself keeps 50 through all the calls
    // below, so each figure is 50 plus the damage of a single piece.
    play.bossDamage = 50;
    const PieceBooking hit = ScoreRules::book(play, {FishRed, 0, 1}, 15, false);
    EXPECT_TRUE(hit.counts);
    // A fish without a role adds 100 x 1.2 = 120, as the 170 below shows; role 1 doubles this to
    // 240, which makes 290.
    EXPECT_EQ(hit.bossDamage, 290);
    EXPECT_EQ(hit.collected, 0) << "a boss level collects nothing";

    play.bossKind = ScoreRules::kStoneBoss;
    play.roleDizzy = true;
    // Half of 120 is 60, so the total is 110. The dizzy flag stays set for the next check, where
    // another boss kind takes the full 120.
    EXPECT_EQ(ScoreRules::book(play, {FishRed}, 15, false).bossDamage, 110) << "the stone's dizzy role halves";
    play.bossKind = 0;
    EXPECT_EQ(ScoreRules::book(play, {FishRed}, 15, false).bossDamage, 170) << "only the stone halves";

    play.bossKind = ScoreRules::kTurtleBoss;
    play.roleDizzy = false;
    // Red is still a target kind here, so this shows that the boss's forbidden list takes
    // precedence: the damage stays at 50.
    play.bossForbidTargets = {FishRed};
    const PieceBooking forbidden = ScoreRules::book(play, {FishRed}, 15, false);
    EXPECT_FALSE(forbidden.counts);
    EXPECT_EQ(forbidden.bossDamage, 50);
    EXPECT_FLOAT_EQ(forbidden.score, 15) << "score still grows";
}

// Marks are booked even though the play has no target kinds, so a light is handed out while counts
// stays false. Step and time marks both come back through limitGrant, as negative numbers.
TEST(ScoreRulesTest, TrainingExtras) {
    ScorePlay play;
    play.targetType = TargetTraining;
    const PieceBooking light = ScoreRules::book(play, {FishRed, 0, 0, ExtraLight}, 15, false);
    EXPECT_EQ(light.lights, 1);
    EXPECT_FALSE(light.counts);
    EXPECT_EQ(ScoreRules::book(play, {FishRed, 0, 0, ExtraStep}, 15, false).limitGrant, -5);
    EXPECT_EQ(ScoreRules::book(play, {FishRed, 0, 0, ExtraTime}, 15, false).limitGrant, -8);
    EXPECT_EQ(ScoreRules::book(play, {FishRed}, 15, false).limitGrant, 0);
}

// The last argument flags the stars already reached, by index, and an empty list means none. A
// threshold is met at equality, and one jump can reach several stars: 400 gives both 1 and 2 when
// only star 0 is flagged.
TEST(ScoreRulesTest, EachStarIsReachedOnce) {
    const std::vector<int> stars = {100, 200, 300};
    EXPECT_TRUE(ScoreRules::starsReached(99, stars, {}).empty());
    EXPECT_EQ(ScoreRules::starsReached(100, stars, {}), (std::vector<int>{0}));
    EXPECT_TRUE(ScoreRules::starsReached(150, stars, {true, false, false}).empty());
    EXPECT_EQ(ScoreRules::starsReached(400, stars, {true, false, false}), (std::vector<int>{1, 2}));
}

// The percentage is score x 88 / third star, capped at 100: 150 of 300 gives 44, and 1000 of 300
// would give 293. At 30000000 the product is 2.64 billion, above the 32-bit signed limit, so it
// needs a wider type. A third star of 0 gives 0 instead of a division by zero.
TEST(ScoreRulesTest, TheBarPutsTheThirdStarAt88AndIsFullAt100) {
    EXPECT_EQ(ScoreRules::barPercent(150, 300), 44);
    EXPECT_EQ(ScoreRules::barPercent(300, 300), 88);
    EXPECT_EQ(ScoreRules::barPercent(1000, 300), 100);
    EXPECT_EQ(ScoreRules::barPercent(30000000, 30000000), 88) << "no 32-bit overflow";
    EXPECT_EQ(ScoreRules::barPercent(10, 0), 0);
}

TEST(ScoreRulesTest, BossHitsWaitForTheAttacksHittingFrame) {
    // At frame 6 one second remains, which is 60 frames of 1/60 s and puts the hit at frame 66.
    // Frame 70 is past it, so the delay is no longer positive.
    EXPECT_FLOAT_EQ(ScoreRules::attackDelay(6, 1.0f / 60), 1.0f);
    EXPECT_LE(ScoreRules::attackDelay(70, 1.0f / 60), 0);
    EXPECT_EQ(ScoreRules::attackDelay(std::nullopt, 1.0f / 60), 0) << "no attack: straight to the boss";
    // A distance of 24 steps of 84 takes one second.
    EXPECT_FLOAT_EQ(ScoreRules::flightSeconds(84 * 24, 84), 1.0f);
}

}  // namespace
