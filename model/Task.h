#pragma once
// Today's daily tasks: each server day five kinds drawn at random, then the rewards task, which is
// done when five others are. Play reports progress with `realizeTask`; the task screen takes the
// rewards. The list lives in the store "Task" only; the day it belongs to is also queued for the
// server ("taskdate").
#include <cstdint>
#include <string>
#include <vector>

#include "model/TaskInfo.h"
#include "model/TaskType.h"

namespace engine {
class EventListenerCustom;
}

class Task {
public:
    // Made on first use (reading or drawing today's list) and kept for the whole run.
    static Task* getInstance();
    // Tests: stops the timers and the listener and frees the singleton.
    static void destroyInstance();

    const std::vector<TaskInfo>& getTasks() const { return tasks; }
    // Seconds until the list renews, by the server clock.
    long getRefreshTime() const;

    // Adds progress to today's first task of the kind while it is below its condition and not yet
    // taken; the list is saved on the next frame.
    void realizeTask(TaskType type, int count);
    // Marks a completed task's reward taken and saves the list; false when the kind is not in
    // today's list, already taken, not complete, or the list could not be written (then nothing
    // changed). The caller grants the reward.
    bool rewardTask(TaskType type);
    // Makes a taken reward takeable again, when the caller could not grant it.
    bool returnTaskReward(TaskType type);

    static int getTaskConditions(TaskType type);
    static std::string getTaskIntro(TaskType type);
    static std::string getTaskSpriteName(TaskType type);

    // Writes the list and then sends "TaskRefresh"; false without writing when the list is empty.
    bool saveTasks();
    // Starts a new task day at the UTC day of `time`: refused while the stored day is current or
    // when the day cannot be stored. Unless `fromServer`, the day is queued for the server.
    bool setTaskRefreshTime(long time, bool fromServer);
    // The whole-state reload's day: stored as it comes, then the list is rebuilt. Nothing queued.
    void setTaskRefreshTimeByServer(long time);
    // Reads today's stored list, or draws a new one when the stored day is over. Empty without
    // server time.
    void refreshTask();

private:
    Task();
    ~Task();
    void readStoredList();
    void drawNewList();
    TaskInfo* find(TaskType type);
    void countDoneForRewards();

    std::vector<TaskInfo> tasks;
    int64_t refreshDay = 0;   // start of the UTC day the list belongs to; 0 until known
    engine::EventListenerCustom* backgroundListener = nullptr;
};
