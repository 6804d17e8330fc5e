/*
 * Runs queued jobs one at a time; mutex_ guards the queue and stopping_, and is released while a
 * job runs, so post() need not wait for a decode.
 */
#include "engine/audio/LoadWorker.hpp"

namespace stage {

LoadWorker::~LoadWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so run() cannot test its wait condition and then miss the wake-up.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LoadWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void LoadWorker::run() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
    if (onThreadExit_) onThreadExit_();
}

}  // namespace stage
