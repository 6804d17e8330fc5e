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

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace stage
