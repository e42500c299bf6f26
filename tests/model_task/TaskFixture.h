#pragma once
// Daily-task tests: the harness with a known storage key, the English string table, fresh stores
// and change queue, a repeatable random device, the server clock under the test's control,
// "TaskRefresh" counted.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/Task.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

using TaskChange = QueuedChange;

// A record as plain numbers, for comparing lists.
struct TaskRow {
    int type;
    int realized;
    int rewarded;
    bool operator==(const TaskRow&) const = default;
};
void PrintTo(const TaskRow& row, std::ostream* out);

class TaskFixture : public HarnessTest {
protected:
    static constexpr int64_t kDayStart = 1800000000 / 86400 * 86400;   // a UTC midnight
    static constexpr int64_t kNoon = kDayStart + 43200;

    void SetUp() override;
    void TearDown() override;

    static Task* task() { return Task::getInstance(); }
    // Forgets the task model and the stores held in memory, as a restart would.
    static void restart();
    static std::vector<TaskRow> rows();
    static std::vector<TaskChange> queued();
    static bool syncArmed();
    static bool saveArmed();

    // The store "Task" as it stands on the device, in plain text.
    static std::string storedDay();
    static std::vector<std::string> storedList();
    static void storeDay(int64_t day);
    // Each entry enciphered, as the game writes them.
    static void storeList(const std::vector<std::string>& entries);

    // The text of the notice bar on screen, "" when none shows.
    std::string tipText() const;
    void removeTip() const;

    int refreshEvents = 0;
    // Reports of the task present so far.
    static unsigned taskPresentReports();
};
