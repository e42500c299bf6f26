/*
 * Turns a won level into stars, a stored result and rewards. PlayerWinModels forwards to the
 * player singletons, while record() sees only the WinModels interface and decides what is called
 * and in which order. The old stars are read before the result is written, and old and new
 * together then decide the tasks, experience and fragments.
 */
#include "level/popups/WinRecording.h"

#include "model/Life.h"
#include "model/Passed.h"
#include "model/Reward.h"
#include "model/Role.h"
#include "model/Task.h"
#include "screens/Ranking.h"

void PlayerWinModels::renewOneLife() { Life::renewOneLife(); }

int PlayerWinModels::passedNum() { return Passed::getInstance()->getPassedNum(); }

// The index is not checked here, so it must be below passedNum(); record() tests that first.
int PlayerWinModels::passedStars(int levelIndex) {
    return Passed::getInstance()->getPassed()[static_cast<size_t>(levelIndex)].stars.value();
}

unsigned PlayerWinModels::pass(unsigned levelIndex, unsigned stars, unsigned score) {
    return Passed::getInstance()->pass(levelIndex, stars, score);
}

void PlayerWinModels::clearRanking() { Ranking::getInstance()->clear(); }

void PlayerWinModels::realizeTask(TaskType type, int count) { Task::getInstance()->realizeTask(type, count); }

int PlayerWinModels::levelPassedExp(unsigned stars, int previousStars) {
    return Reward::levelPassedExp(stars, previousStars);
}

int PlayerWinModels::levelPassedFragment(unsigned stars, int previousStars) {
    return Reward::levelPassedFragment(stars, previousStars);
}

void PlayerWinModels::addRoleFragment(unsigned amount, RoleType role, bool syncNow) {
    Role::getInstance()->addRoleFragment(amount, role, syncNow);
}

int PlayerWinModels::playerLevel() { return Role::getInstance()->getLevel(); }

void PlayerWinModels::addExp(unsigned amount) { Role::getInstance()->addExp(amount); }

namespace win_recording {

// With thresholds {1000, 2000, 3000}, a score of 2500 misses index 2 and reaches index 1, giving 2
// stars. An empty list gives 0.
int starsFor(int score, const std::vector<int>& starScores) {
    for (int stars = 3; stars >= 1; --stars) {
        const size_t threshold = static_cast<size_t>(stars - 1);
        if (threshold < starScores.size() && score >= starScores[threshold]) return stars;
    }
    return 0;
}

RoleType fragmentRole(GameTargetType targetType, GameLimitType limitType, RandomEngine& random) {
    // Returning before the draw leaves the generator's sequence untouched on a boss level.
    if (targetType == TargetBoss) return BossRole;
    if (random.canonical() < 0.5) return targetType == TargetScore ? ScoreRole : TargetRole;
    return limitType == LimitTime ? TimeRole : MoveRole;
}

WinRecord record(const WinPlay& play, WinModels& models, RandomEngine& random) {
    WinRecord out;
    if (play.levelIndex >= kFirstLevelWithLife) models.renewOneLife();
    out.stars = starsFor(play.currentScore, play.starScores);
    const unsigned index = static_cast<unsigned>(play.levelIndex);
    // This must come before pass(), which stores the new result. As unsigned, a negative index
    // becomes huge and fails the test, and a level not passed yet keeps 0 previous stars.
    if (index < static_cast<unsigned>(models.passedNum())) out.previousStars = models.passedStars(play.levelIndex);
    // A score below zero cannot come from play; it is stored as none.
    const unsigned score = play.currentScore > 0 ? static_cast<unsigned>(play.currentScore) : 0;
    out.previousScore = models.pass(index, static_cast<unsigned>(out.stars), score);
    // Equalling the old best is not a new best, so the ranking cache then stays.
    out.newBest = play.currentScore > 0 && score > out.previousScore;
    if (out.newBest) models.clearRanking();
    if (out.previousScore == 0) models.realizeTask(GameTask, 1);
    // Counts the step up to three stars; replaying a level that already had three adds nothing.
    if (out.stars == 3 && out.previousStars <= 2) models.realizeTask(StarTask, 1);
    out.exp = models.levelPassedExp(static_cast<unsigned>(out.stars), out.previousStars);
    out.fragments = models.levelPassedFragment(static_cast<unsigned>(out.stars), out.previousStars);
    if (out.fragments > 0) {
        out.fragmentRole = fragmentRole(play.targetType, play.limitType, random);
        // The last argument is true only when no addExp() call follows below.
        models.addRoleFragment(static_cast<unsigned>(out.fragments), out.fragmentRole, out.exp == 0);
    }
    if (out.exp > 0) {
        // The level has to be read on both sides of addExp() to notice a rise.
        const int levelBefore = models.playerLevel();
        models.addExp(static_cast<unsigned>(out.exp));
        out.playerLevel = models.playerLevel();
        out.levelledUp = static_cast<unsigned>(out.playerLevel) > static_cast<unsigned>(levelBefore);
    }
    return out;
}

}  // namespace win_recording
