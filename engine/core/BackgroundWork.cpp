#include "engine/core/BackgroundWork.hpp"

#include <chrono>
#include <utility>

#include "engine/core/ErrorGuard.hpp"
#include "engine/core/MainQueue.hpp"

namespace stage {

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

#ifdef __EMSCRIPTEN__
constexpr bool THREADED_BY_DEFAULT = false;  // no shared memory on an ordinary static host
#else
constexpr bool THREADED_BY_DEFAULT = true;
#endif

}  // namespace

BackgroundWork& BackgroundWork::instance() {
    // Never destroyed: jobs of statics torn down at exit must still find it.
    static auto* work = new BackgroundWork();
    return *work;
}

BackgroundWork::BackgroundWork() : threaded_(THREADED_BY_DEFAULT), clock_(steadySeconds) {
    MainQueue::instance().addBackgroundWaiter([this] { runAll(); });
}

void BackgroundWork::setClock(std::function<double()> clock) {
    clock_ = clock ? std::move(clock) : std::function<double()>(steadySeconds);
}

void BackgroundWork::enqueue(std::function<void()> job) {
    jobs_.push_back([job = std::move(job)] {
        job();
        return true;
    });
}

void BackgroundWork::enqueueSteps(std::function<bool()> step) {
    jobs_.push_back(std::move(step));
}

std::size_t BackgroundWork::runWithinBudget() {
    return run(true);
}

std::size_t BackgroundWork::runAll() {
    return run(false);
}

std::size_t BackgroundWork::run(bool budgeted) {
    // A job that waits for loading work (a deterministic frame inside a job) finds the queue being
    // worked through already: the outer call finishes it.
    if (running_) return 0;
    running_ = true;
    const double start = budgeted ? clock_() : 0;
    std::size_t ran = 0;
    while (!jobs_.empty()) {
        if (budgeted && ran > 0 && clock_() - start >= frameBudget_) break;
        ++ran;
        bool done = true;
        // The job stays at the front while it runs, so that what it queues goes behind it.
        runGuarded([&] { done = jobs_.front()(); });
        if (done) jobs_.pop_front();
    }
    running_ = false;
    return ran;
}

}  // namespace stage
