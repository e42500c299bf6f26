#pragma once
// Role tests: the harness with a known storage key, the English string table, fresh stores,
// change queue and role model, "RoleInfoChange" counted and the links to the achievement and
// beginner-task models recorded.
#include <ostream>
#include <string>
#include <vector>

#include "model/Role.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

using RoleChange = QueuedChange;

class RoleFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Role* role() { return Role::getInstance(); }
    // Forgets the role model and the stores held in memory, as a restart would.
    static void restart();
    static std::vector<RoleChange> queued();
    static void clearQueue();
    // True while a synchronisation is armed for the next frame.
    static bool syncArmed();
    static void disarmSync();
    // The plain text stored under a key of "Role"; "" when absent.
    static std::string stored(const std::string& key);
    static void storeText(const std::string& key, const std::string& text);
    // The text of the notice bar on screen, "" when none shows.
    std::string tipText() const;

    int roleEvents = 0;
    std::vector<int> levelsReached;
    std::vector<int> unlockedCounts;
    int upgrades = 0;
};
