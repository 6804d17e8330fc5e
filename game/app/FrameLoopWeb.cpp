#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>

#include "app/FrameLoop.hpp"
#include "engine/core/Director.hpp"

namespace {

// Of a 60 Hz animation frame's 16.7 ms, what fixed-step frames may take, leaving the browser the rest
// to composite and take input.
constexpr double FIXED_STEPS_BUDGET = 0.012;

struct PageRun {
    std::unique_ptr<FrameLoop> run;
    bool fixedStep = false;
};

PageRun& pageRun() {
    static auto* run = new PageRun();  // lives as long as the page
    return *run;
}

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void animationFrame() {
    auto& page = pageRun();
    if (!page.run) return;
    const double start = seconds();
    do {
        if (!page.run->wantsFrame()) {
            emscripten_cancel_main_loop();
            const int code = page.run->finishRun();
            page.run.reset();
            std::printf("pelu-clinic: the run ended with exit code %d\n", code);
            std::fflush(stdout);
            return;
        }
        page.run->runOneFrame();
    } while (page.fixedStep && seconds() - start < FIXED_STEPS_BUDGET);
    // Fixed steps draw on demand (the runner sets it): of an animation frame's steps only the last
    // is drawn, as only it is seen; with the browser's software rasteriser, drawing every step held
    // the page to a few animation frames a second.
    if (page.fixedStep) stage::Director::instance().drawNow();
}

}  // namespace

int FrameLoop::drive(std::unique_ptr<FrameLoop> run, bool fixedStep) {
    pageRun() = {std::move(run), fixedStep};
    // 0 frames a second: the page's requestAnimationFrame. The call returns (no simulated endless
    // loop): the run may start from a callback of the page, not only from main.
    emscripten_set_main_loop(animationFrame, 0, 0);
    return 0;
}

bool FrameLoop::pacedByPlatform() {
    return true;
}
