// A fixed set of threads running jobs in the order they come. Waiting tells a job that others are
// queued behind it, so that a long one can step aside.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace searchd {

class WorkerPool {
  public:
    explicit WorkerPool(size_t threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    void Run(std::function<void()> job);
    // True while some job waits for a free thread.
    bool Waiting() const { return queued_.load(std::memory_order_relaxed) > 0; }
    // Runs the jobs already queued, then ends the threads; later jobs are dropped.
    void Stop();

  private:
    void Work();

    std::mutex mutex_;
    std::condition_variable queuedOrStopped_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<size_t> queued_ = 0;
    bool stopped_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace searchd
