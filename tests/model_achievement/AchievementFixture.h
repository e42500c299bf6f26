#pragma once
// Achievement tests: the harness with a known storage key, the English string table, fresh
// stores, change queue, achievement, beginner-task and present models, and "AchievementChange"
// counted.
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "model/Achievement.h"
#include "server/SyncInfo.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

using AchievementChange = QueuedChange;

class AchievementFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Achievement* model() { return Achievement::getInstance(); }
    // Forgets the model and the stores held in memory, as a restart would.
    static void restart();
    static int realized(AchievementType type);
    static int rewarded(AchievementType type);

    // The queued changes of the given types (the achievement ones unless told).
    static std::vector<AchievementChange> queued(std::initializer_list<int> types = {AchievementRealized,
                                                                                     AchievementRewarded});
    static void clearQueue();
    static bool syncArmed();
    static void disarmSync();

    // The deciphered entries of the stored record list; empty when none is stored.
    static std::vector<std::string> storedRecords();
    // Stores raw entries (each enciphered as the model stores them) in place of the record list.
    static void storeRecords(const std::vector<std::string>& plainEntries);

    // The text of the notice bar on screen, "" when none shows; dismissTip removes the bar.
    std::string tipText() const;
    void dismissTip();

    // How often the present of achievements was counted.
    static unsigned presentReports();

    int changeEvents = 0;
};
