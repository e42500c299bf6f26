#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame steps are floats: their sums miss round intervals by a few ulps either way.
constexpr double kDueTolerance = 1e-4;
}  // namespace

Scheduler::~Scheduler() {
    for (Timer* timer : _timers) delete timer;
}

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const {
    auto byTarget = _byTarget.find(target);
    if (byTarget == _byTarget.end()) return nullptr;
    auto byKey = byTarget->second.find(key);
    return byKey == byTarget->second.end() ? nullptr : byKey->second;
}

void Scheduler::schedule(const SchedulerCallback& callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback) return;
    if (Timer* old = find(target, key)) cancel(old);
    auto* timer = new Timer{callback, target, key, std::max(interval, 0.0f), repeat, std::max(delay, 0.0f)};
    timer->addedThisUpdate = _updating;
    _timers.push_back(timer);
    _byTarget[target][key] = timer;
    if (paused) _pausedTargets.insert(target);
}

void Scheduler::schedule(const SchedulerCallback& callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::cancel(Timer* timer) {
    auto byTarget = _byTarget.find(timer->target);
    if (byTarget != _byTarget.end()) {
        byTarget->second.erase(timer->key);
        if (byTarget->second.empty()) _byTarget.erase(byTarget);
    }
    timer->cancelled = true;
    if (_updating) return;   // the update loop may be inside this timer's callback
    _timers.erase(std::find(_timers.begin(), _timers.end(), timer));
    delete timer;            // may free objects whose destructors unschedule more: bookkeeping is done
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = find(target, key)) cancel(timer);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    // Looked up afresh each time: freeing one timer's callback may unschedule the others.
    for (auto byTarget = _byTarget.find(target); byTarget != _byTarget.end(); byTarget = _byTarget.find(target))
        cancel(byTarget->second.begin()->second);
}

void Scheduler::unscheduleAll() {
    _byTarget.clear();
    for (Timer* timer : _timers) timer->cancelled = true;
    if (_updating) return;
    std::vector<Timer*> timers;
    timers.swap(_timers);
    for (Timer* timer : timers) delete timer;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(const void* target) { _pausedTargets.insert(target); }
void Scheduler::resumeTarget(const void* target) { _pausedTargets.erase(target); }
bool Scheduler::isTargetPaused(const void* target) const { return _pausedTargets.count(target) > 0; }

void Scheduler::runDue(Timer* timer, float dt) {
    timer->elapsed += dt;
    if (timer->interval <= 0 && timer->timesRun > 0) {
        // Per-frame after its first run: once each update.
        ++timer->timesRun;
        timer->callback(dt);
    } else {
        // Fixed rate: each run consumes one interval (the delay for the first), the rest carries over.
        while (!timer->cancelled) {
            double due = timer->timesRun == 0 && timer->delay > 0 ? timer->delay : timer->interval;
            if (timer->elapsed + kDueTolerance < due) return;
            timer->elapsed = due > 0 ? timer->elapsed - due : 0;
            ++timer->timesRun;
            timer->callback(static_cast<float>(due > 0 ? due : dt));
            if (timer->interval <= 0) break;
            if (timer->repeat != REPEAT_FOREVER && timer->timesRun > timer->repeat) break;
        }
    }
    if (!timer->cancelled && timer->repeat != REPEAT_FOREVER && timer->timesRun > timer->repeat) cancel(timer);
}

void Scheduler::update(float dt) {
    dt *= _timeScale;
    _updating = true;
    // Index loop: callbacks append new timers, which wait for the next update.
    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer* timer = _timers[i];
        if (timer->cancelled || timer->addedThisUpdate || _pausedTargets.count(timer->target)) continue;
        runDue(timer, dt);
    }
    _updating = false;
    purgeCancelled();
}

void Scheduler::purgeCancelled() {
    std::vector<Timer*> dead;
    auto alive = std::stable_partition(_timers.begin(), _timers.end(), [](Timer* t) { return !t->cancelled; });
    dead.assign(alive, _timers.end());
    _timers.erase(alive, _timers.end());
    for (Timer* timer : _timers) timer->addedThisUpdate = false;
    for (Timer* timer : dead) delete timer;
}

}  // namespace engine
