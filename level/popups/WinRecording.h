#pragma once
// Writing a won level into the player's progress, in a fixed order: the life back, the result, the
// ranking cache, the daily tasks, the fragments and the experience. The models sit behind
// WinModels so that the order can be followed call by call; PlayerWinModels is the game's.
#include <vector>

#include "level/rules/ElementType.h"
#include "level/rules/RandomEngine.h"
#include "model/RoleType.h"
#include "model/TaskType.h"

// What the win popup reads of the play.
struct WinPlay {
    int levelIndex = 0;
    std::vector<int> starScores;   // three ascending thresholds
    int currentScore = 0;
    GameTargetType targetType = TargetCollect;
    GameLimitType limitType = LimitMove;
};

// What the recording gave, for the popup to show.
struct WinRecord {
    int stars = 0;
    int previousStars = 0;
    unsigned previousScore = 0;
    bool newBest = false;   // the score beat the stored best: the badge shows
    int exp = 0;
    int fragments = 0;
    RoleType fragmentRole = DefaultRole;   // DefaultRole without fragments (its empty picture)
    bool levelledUp = false;
    int playerLevel = 0;   // after the experience; 0 when none was given
};

class WinModels {
public:
    virtual ~WinModels() = default;
    virtual void renewOneLife() = 0;
    virtual int passedNum() = 0;
    virtual int passedStars(int levelIndex) = 0;
    // The previous best score; 0 for a first pass.
    virtual unsigned pass(unsigned levelIndex, unsigned stars, unsigned score) = 0;
    virtual void clearRanking() = 0;
    virtual void realizeTask(TaskType type, int count) = 0;
    virtual int levelPassedExp(unsigned stars, int previousStars) = 0;
    virtual int levelPassedFragment(unsigned stars, int previousStars) = 0;
    virtual void addRoleFragment(unsigned amount, RoleType role, bool syncNow) = 0;
    virtual int playerLevel() = 0;
    virtual void addExp(unsigned amount) = 0;
};

// The singletons of the player models.
class PlayerWinModels : public WinModels {
public:
    void renewOneLife() override;
    int passedNum() override;
    int passedStars(int levelIndex) override;
    unsigned pass(unsigned levelIndex, unsigned stars, unsigned score) override;
    void clearRanking() override;
    void realizeTask(TaskType type, int count) override;
    int levelPassedExp(unsigned stars, int previousStars) override;
    int levelPassedFragment(unsigned stars, int previousStars) override;
    void addRoleFragment(unsigned amount, RoleType role, bool syncNow) override;
    int playerLevel() override;
    void addExp(unsigned amount) override;
};

namespace win_recording {

// The life the pre-level popup took is given back from this index on.
constexpr int kFirstLevelWithLife = 3;

// 3, 2, 1 or 0 by the first threshold the score reaches from the top (a missing threshold is
// never reached).
int starsFor(int score, const std::vector<int>& starScores);
// The role the fragments go to: the boss role on a boss level without a draw; otherwise u from
// the generator's canonical draw picks the collect or score role below 0.5, else the move or
// time role.
RoleType fragmentRole(GameTargetType targetType, GameLimitType limitType, RandomEngine& random);
// Writes the win into the models, in order, and answers what it gave.
WinRecord record(const WinPlay& play, WinModels& models, RandomEngine& random);

}  // namespace win_recording
