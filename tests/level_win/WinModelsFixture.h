#pragma once
// Win popup tests: the harness with known stores, the English tables and fresh player models, and
// a recording of the model writes a won level makes, in their order.
#include <string>
#include <vector>

#include "level/popups/WinRecording.h"
#include "tests/support/Harness.h"

// The game's models, with every write noted before it is made.
class RecordingWinModels : public PlayerWinModels {
public:
    std::vector<std::string> calls;

    void renewOneLife() override;
    unsigned pass(unsigned levelIndex, unsigned stars, unsigned score) override;
    void clearRanking() override;
    void realizeTask(TaskType type, int count) override;
    void addRoleFragment(unsigned amount, RoleType role, bool syncNow) override;
    void addExp(unsigned amount) override;
};

// Frees every player model a win touches and the stores held in memory, as a restart would.
void forgetPlayerModels();

class WinModelsFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void restart() { forgetPlayerModels(); }
    // Levels 0 … count − 1 passed with these stars and score each.
    static void passLevels(int count, int stars, int score);
};
