// LoadWorker: one background thread that runs jobs in the order they were queued. The audio engine
// decodes sound files on it. The thread starts with the first job; the destructor abandons jobs not
// yet started and waits for the running one. Without threads (BackgroundWork), the jobs run on the
// UI thread from BackgroundWork's queue, in the same order, and are abandoned the same way.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace stage {

class LoadWorker {
  public:
    // onThreadExit runs on the worker thread just before it ends (libraries that keep per-thread
    // state, like SDL's error text, free it there).
    explicit LoadWorker(std::function<void()> onThreadExit = nullptr)
        : onThreadExit_(std::move(onThreadExit)) {}
    ~LoadWorker();
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;

    // Thread-safe. A job must not throw (wrap it and hand the exception to the UI thread instead).
    void post(std::function<void()> job);

  private:
    void run();
    void runNext();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::function<void()> onThreadExit_;
    std::thread thread_;
    std::shared_ptr<LoadWorker*> self_ = std::make_shared<LoadWorker*>(this);  // gone with us
};

}  // namespace stage
