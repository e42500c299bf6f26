// The end check's decision per target type and end state.
#include <gtest/gtest.h>

#include "level/rules/EndCheck.h"

namespace {

// One row describes a play at the moment of the check. The test turns it into an EndPlay, calls
// EndCheck::decide once and compares the exit and the win flags.
struct EndCase {
    const char* name;
    GameTargetType targetType;
    // In the rows below 0 is a play that goes on, 1 one at its limit, 2 one already won and 3
    // bonus time.
    int endState;
    int score;
    int damage;
    int collected;   // of a target of 10
    EndExit exit;
    // True when this very check finds the win. States 2 and 3 also leave through EndExit::Win, but
    // with false here.
    bool wonNow;
};

class EndCheckTable : public testing::TestWithParam<EndCase> {};

// Targets, stars and boss are filled in for each row, whatever its target type. A collect row
// therefore also shows that score and boss damage do not sway its decision.
TEST_P(EndCheckTable, TakesTheExit) {
    const EndCase& c = GetParam();
    LevelTargets targets;
    targets[FishRed].targetCount = 10;
    targets[FishRed].realizedCount = c.collected;
    EndPlay play;
    play.targetType = c.targetType;
    play.endState = c.endState;
    play.currentScore = c.score;
    play.starScores = {1000, 2000, 3000};
    play.bossInfo.hitPoints = 50;
    play.bossInfo.damage = c.damage;
    // EndPlay holds a pointer, so targets must outlive the call to decide.
    play.targets = &targets;
    const EndDecision decision = EndCheck::decide(play);
    EXPECT_EQ(decision.exit, c.exit);
    EXPECT_EQ(decision.wonNow, c.wonNow);
    EXPECT_EQ(decision.bossDefeated, c.wonNow && c.targetType == TargetBoss);
}

// Limits are met exactly: 10 of 10 collected, 1000 points for the first star, 50 damage against 50
// hit points. Collect and boss plays win as soon as that happens, but a score play waits for its
// limit, so 9000 points in state 0 just lead to the next move. Training ends in its own result
// even with the target met.
INSTANTIATE_TEST_SUITE_P(
    Plays, EndCheckTable,
    testing::Values(EndCase{"LastMoveMeetsLastTarget", TargetCollect, 1, 0, 0, 10, EndExit::Win, true},
                    EndCase{"CollectShortAtLimit", TargetCollect, 1, 0, 0, 9, EndExit::ContinueOffer, false},
                    EndCase{"CollectShortPlaying", TargetCollect, 0, 0, 0, 9, EndExit::NextMove, false},
                    EndCase{"CollectMetPlaying", TargetCollect, 0, 0, 0, 12, EndExit::Win, true},
                    EndCase{"ScoreAboveStarsGoesOn", TargetScore, 0, 9000, 0, 0, EndExit::NextMove, false},
                    EndCase{"ScoreAtFirstStarWins", TargetScore, 1, 1000, 0, 0, EndExit::Win, true},
                    EndCase{"ScoreShortAtLimit", TargetScore, 1, 999, 0, 0, EndExit::ContinueOffer, false},
                    EndCase{"BossDefeated", TargetBoss, 0, 0, 50, 0, EndExit::Win, true},
                    EndCase{"BossStanding", TargetBoss, 0, 0, 49, 0, EndExit::NextMove, false},
                    EndCase{"BossStandingAtLimit", TargetBoss, 1, 0, 49, 0, EndExit::ContinueOffer, false},
                    EndCase{"TrainingAtLimit", TargetTraining, 1, 5000, 0, 10, EndExit::TrainingResult, false},
                    EndCase{"TrainingPlaying", TargetTraining, 0, 5000, 0, 10, EndExit::NextMove, false},
                    EndCase{"AlreadyWon", TargetCollect, 2, 0, 0, 0, EndExit::Win, false},
                    EndCase{"BonusTime", TargetScore, 3, 0, 0, 0, EndExit::Win, false}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(EndCheckEdges, LevelWithoutTargetsOrStarsCountsAsWon) {
    const LevelTargets none;
    // Target type and end state stay at their defaults here. With no target in the list none is
    // open, and the play is won.
    EndPlay collect;
    collect.targets = &none;
    EXPECT_EQ(EndCheck::decide(collect).exit, EndExit::Win);
    EndPlay score;
    score.targetType = TargetScore;
    // A score play is decided at its limit, so the state must be 1. Without star scores there is
    // no threshold to miss.
    score.endState = 1;
    EXPECT_EQ(EndCheck::decide(score).exit, EndExit::Win);
}

}  // namespace
