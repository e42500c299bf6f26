#pragma once
// Timers keyed by (target, key). Targets are nodes or any other object (services, models).
//
// - interval 0 runs every frame; `repeat` counts the runs after the first (REPEAT_FOREVER = forever),
//   so 12 repeats are 13 runs; `delay` is the wait before the first run (a one-shot is repeat 0).
// - Repeats are fixed-rate: time past each run is kept, so an interval shorter than a frame runs
//   several times in one frame, and a timer never drifts.
// - Scheduling an existing key replaces it. A zero-delay one-shot runs on the next update, never
//   synchronously. A callback may cancel or re-arm its own key.
// - Timers due in one update run in the order they were scheduled.
// - A paused target's timers do not advance (nodes are paused while not in the running scene).
//   `paused` = true pauses the target; false leaves its state as it is.
// - A timer is due when its accumulated time is within 0.1 ms of its interval, so that float sums of
//   frame steps (30 frames of 1/60 s) reach the interval they add up to (0.5 s).
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

using SchedulerCallback = std::function<void(float)>;

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max() - 1;

    void schedule(const SchedulerCallback& callback, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerCallback& callback, const void* target, float interval, bool paused,
                  const std::string& key);   // repeat forever, no delay
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Advances every timer by dt seconds (the Director calls this once a frame).
    void update(float dt);

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

private:
    struct Timer {
        SchedulerCallback callback;
        const void* target;
        std::string key;
        float interval;
        unsigned repeat;
        float delay;
        double elapsed = 0;        // time since the last run (or since scheduling), carried over
        unsigned timesRun = 0;
        bool cancelled = false;
        bool addedThisUpdate = false;
    };
    Timer* find(const void* target, const std::string& key) const;
    void cancel(Timer* timer);
    void runDue(Timer* timer, float dt);
    void purgeCancelled();

    std::vector<Timer*> _timers;   // in order of scheduling; cancelled ones are purged after an update
    std::unordered_map<const void*, std::unordered_map<std::string, Timer*>> _byTarget;
    std::unordered_set<const void*> _pausedTargets;
    float _timeScale = 1;
    bool _updating = false;

public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
};

}  // namespace engine
