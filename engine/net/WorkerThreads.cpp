/*
 * Runs each job on a thread of its own and cleans up after it. start adds an entry to the list,
 * and the thread marks that entry finished under the mutex and signals the change. Finished
 * entries are joined and erased by the next start or waitForAll.
 */
#include "engine/net/WorkerThreads.h"

#include <vector>

namespace engine::net {

WorkerThreads::~WorkerThreads() {
    _abort = true;
    waitForAll();
}

void WorkerThreads::start(std::function<void()> job) {
    std::unique_lock lock(_mutex);
    joinFinishedLocked(lock);
    // A std::list keeps this reference valid while other entries are erased. The lock is held
    // until the thread object is stored, so no one can see the entry as finished before that.
    auto& worker = _workers.emplace_back();
    worker.thread = std::thread([this, &worker, job = std::move(job)] {
        job();
        std::lock_guard done(_mutex);
        worker.finished = true;
        _changed.notify_all();
    });
}

// A job must not call this: its own entry is unfinished until it returns.
void WorkerThreads::waitForAll() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] {
        for (const auto& w : _workers)
            if (!w.finished) return false;
        return true;
    });
    joinFinishedLocked(lock);
}

void WorkerThreads::cancelAll() {
    _abort = true;
    waitForAll();
    // Lowered only after the wait; earlier, a transfer that had not yet looked at the flag would
    // run on.
    _abort = false;
}

// Threads that have finished their job are joined outside the lock (join waits for the thread to leave
// its last critical section).
void WorkerThreads::joinFinishedLocked(std::unique_lock<std::mutex>& lock) {
    std::vector<std::thread> done;
    for (auto it = _workers.begin(); it != _workers.end();) {
        if (it->finished) {
            done.push_back(std::move(it->thread));
            it = _workers.erase(it);
        } else {
            ++it;
        }
    }
    lock.unlock();
    for (auto& t : done) t.join();
    lock.lock();
}

}  // namespace engine::net
