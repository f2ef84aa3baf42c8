/*
 * Starts its threads at construction; each waits until a job is queued or Stop is called. queued_
 * mirrors the queue's length under the lock, so Waiting can read it without taking the lock.
 */
#include "searchd/WorkerPool.h"

namespace searchd {

WorkerPool::WorkerPool(size_t threads) {
    for (size_t i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) {
            return;
        }
        jobs_.push_back(std::move(job));
        queued_ = jobs_.size();
    }
    queuedOrStopped_.notify_one();
}

void WorkerPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    queuedOrStopped_.notify_all();
    for (std::thread& thread : threads_) {
        // Joined threads are no longer joinable, so the second Stop from the destructor joins
        // nothing.
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            queuedOrStopped_.wait(lock, [this] { return !jobs_.empty() || stopped_; });
            // After Stop a thread leaves only once the queue is empty, so jobs queued before Stop
            // still run.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
            queued_ = jobs_.size();
        }
        job();
    }
}

}  // namespace searchd
