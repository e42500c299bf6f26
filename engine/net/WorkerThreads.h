#pragma once
// Worker threads of a service: one std::thread per job, joined by waitForAll or at shutdown.
// Shutdown raises the abort flag first so that transfers in flight stop at once.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace engine::net {

class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    void start(std::function<void()> job);
    // Blocks until every job started so far has finished.
    void waitForAll();
    // Raises the abort flag until every job started so far has finished: transfers in flight stop at
    // once instead of running into their time-outs. Jobs started afterwards run normally.
    void cancelAll();
    const std::atomic<bool>* abortFlag() const { return &_abort; }

private:
    struct Worker {
        std::thread thread;
        bool finished = false;
    };
    void joinFinishedLocked(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable _changed;
    std::list<Worker> _workers;
    std::atomic<bool> _abort{false};
};

}  // namespace engine::net
