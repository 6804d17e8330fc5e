// BackgroundWork: where the engine's loading work runs. On the desktop the texture cache, the
// armature registry and the sound loader each run their jobs on worker threads. A browser page
// served by an ordinary static host has no shared-memory threads, so there the same jobs run on the
// UI thread instead, from a queue that the Director works through at the start of each frame for
// at most a budget of wall time (at least one job a frame, so loading always moves on); a scene's
// pictures then decode over the frames of its loading screen without a frame going long.
//
// The mode is chosen before the first load: threaded on the desktop, on the UI thread in the browser
// build; setThreaded(false) gives the browser's mode on the desktop (tests). Completions travel
// through MainQueue in both modes, so everything after a job is the same code. Deterministic
// loading (MainQueue::waitForBackgroundWork) runs every queued job at once.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace stage {

class BackgroundWork {
  public:
    static BackgroundWork& instance();

    // Whether loading work goes to worker threads (true on the desktop) or to this queue.
    bool isThreaded() const { return threaded_; }
    void setThreaded(bool threaded) { threaded_ = threaded; }

    // UI thread only. Queues a job to run on the UI thread at a later frame (or at runAll).
    void enqueue(std::function<void()> job);
    // UI thread only. Queues a job done in slices: step runs again and again, as the budget allows
    // and over as many frames as it needs, until it says it is done (true). Jobs behind it wait.
    void enqueueSteps(std::function<bool()> step);

    // Runs queued jobs in order while the budget lasts, at least one; jobs queued meanwhile count
    // too. Returns how many ran. The Director calls it at the start of each frame.
    std::size_t runWithinBudget();
    // Runs every queued job, and those they queue, until none is left.
    std::size_t runAll();

    // Wall time a frame may spend on queued jobs (seconds).
    double getFrameBudget() const { return frameBudget_; }
    void setFrameBudget(double seconds) { frameBudget_ = seconds; }
    // Where the budget's time comes from (seconds, any origin); tests give a clock of their own.
    void setClock(std::function<double()> clock);

    std::size_t pending() const { return jobs_.size(); }

  private:
    BackgroundWork();
    std::size_t run(bool budgeted);

    std::deque<std::function<bool()>> jobs_;
    bool threaded_;
    bool running_ = false;
    double frameBudget_ = 0.008;
    std::function<double()> clock_;
};

}  // namespace stage
