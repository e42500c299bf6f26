#pragma once
// The beginner tasks: seven tasks done strictly in order, one more unlocked each day since the
// player joined, each paying its reward once. Every change is stored in "Player" at once and
// queued for the server; once every reward was taken a permanent all-done flag ends reporting.
#include <cstdint>
#include <string>
#include <vector>

#include "model/MaskedValue.h"
#include "model/NewbieTaskType.h"

struct NewbieTaskInfo {
    int32_t type = 0;
    MaskedValue realized;   // 1 when done
    MaskedValue rewarded;   // 1 when the reward was taken
};

class NewbieTask {
public:
    // Made on first use from the store and kept for the whole run.
    static NewbieTask* getInstance();
    // Tests: frees the singleton; the next use reads the store again.
    static void destroyInstance();

    // The stored all-done flag, read from the store on every call.
    static bool allFinished();
    // What the reporting models call: realizes the task unless every task is already finished.
    static void report(NewbieTaskType type);

    // Seven records, types 1 to 7 in order. The whole-state reload writes them and then saves.
    std::vector<NewbieTaskInfo>& getNewbieTasks() { return newbieTasks; }

    // Marks the task done when every earlier task is done and its day has come (the join day is
    // day 0 and opens the first task); otherwise the report is dropped. Needs the server clock and
    // the join time.
    void realized(NewbieTaskType type);
    // Records the reward as taken. False with nothing changed for an unknown type or a reward
    // already taken; else whether the records were stored. The caller grants the reward only on
    // true, and only offers it for a task that is done.
    bool rewarded(NewbieTaskType type);
    // Stores every record (and first the all-done flag when every reward is taken) and sends
    // "NewbieTaskChange"; false, without the event, when the list could not be stored.
    bool saveNewbieTasks();

    static std::string getIntro(NewbieTaskType type);

private:
    NewbieTask();
    NewbieTaskInfo* find(int32_t type);

    std::vector<NewbieTaskInfo> newbieTasks;
};
