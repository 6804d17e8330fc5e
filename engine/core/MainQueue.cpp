/*
 * Hands tasks from posting threads to the thread that drains. One mutex guards both lists and is
 * held only while they are changed, copied or measured, not while a task or waiter runs, so either
 * may call post() without deadlock.
 */
#include "engine/core/MainQueue.hpp"

#include "engine/core/ErrorGuard.hpp"

namespace stage {

MainQueue& MainQueue::instance() {
    static MainQueue queue;
    return queue;
}

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainQueue::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch)
        runGuarded(task);
    return batch.size();
}

std::size_t MainQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void MainQueue::addBackgroundWaiter(std::function<void()> waiter) {
    std::lock_guard lock(mutex_);
    waiters_.push_back(std::move(waiter));
}

void MainQueue::discardPending() {
    // Declared before the lock so that it is destroyed after the unlock: freeing what the tasks
    // captured may run destructors that post here.
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
}

void MainQueue::waitForBackgroundWork() {
    std::vector<std::function<void()>> waiters;
    {
        std::lock_guard lock(mutex_);
        waiters = waiters_;
    }
    for (auto& wait : waiters)
        wait();
}

}  // namespace stage
