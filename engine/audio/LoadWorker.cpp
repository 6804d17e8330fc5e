/*
 * Jobs wait in jobs_ under mutex_ and leave from the front, taken by run() on the worker thread or
 * by runNext() on a turn queued with BackgroundWork; post() picks between the two on each call.
 * Both take a job under the lock but run it after releasing it, so a job may itself call post().
 */
#include "engine/audio/LoadWorker.hpp"

#include "engine/core/BackgroundWork.hpp"

namespace stage {

LoadWorker::~LoadWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LoadWorker::post(std::function<void()> job) {
    const bool threaded = BackgroundWork::instance().isThreaded();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (threaded && !thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    if (threaded) {
        wake_.notify_one();
        return;
    }
    // The queued turn can outlive this worker: self_ dies with it, lock() then gives null and the
    // turn does nothing.
    BackgroundWork::instance().enqueue([self = std::weak_ptr<LoadWorker*>(self_)] {
        if (auto alive = self.lock()) (*alive)->runNext();
    });
}

void LoadWorker::runNext() {
    std::function<void()> job;
    {
        std::lock_guard lock(mutex_);
        if (jobs_.empty()) return;  // the thread of an earlier threaded time took it
        job = std::move(jobs_.front());
        jobs_.pop_front();
    }
    job();
}

void LoadWorker::run() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before front() because the destructor empties the queue when it sets the
            // flag.
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
    if (onThreadExit_) onThreadExit_();
}

}  // namespace stage
