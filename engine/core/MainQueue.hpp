// MainQueue: the hand-over point from background threads to the UI thread.
//
// Background work (decoding pictures, parsing files, loading sounds) never touches the node tree.
// When it is done it posts a completion here from any thread; the Director drains the queue at the
// start of each frame, on the UI thread, running every completion behind the error guard. Posting is
// cheap and never blocks on the UI thread's work.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace stage {

class MainQueue {
  public:
    // The process-wide queue that the Director drains.
    static MainQueue& instance();

    // Thread-safe. The task runs later on the UI thread.
    void post(std::function<void()> task);

    // UI thread only. Runs the tasks posted before this call, in posting order, each behind the error
    // guard; tasks posted while draining wait for the next drain. Returns how many ran.
    std::size_t drain();

    // Number of tasks waiting (for tests and diagnostics).
    std::size_t pending() const;

    // Background workers register a function that blocks until their queued work has been posted
    // here. waitForBackgroundWork() runs them all: with it before each drain (Director's
    // deterministic loading), every load finishes by the next frame, whatever the machine's speed.
    void addBackgroundWaiter(std::function<void()> waiter);
    // Drops the tasks waiting, unrun (a reset: their owners may be gone).
    void discardPending();
    void waitForBackgroundWork();

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::function<void()>> waiters_;
};

}  // namespace stage
