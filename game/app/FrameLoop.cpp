/*
 * Blocks the caller until wantsFrame() turns false, then finishes the run.
 */
#include "app/FrameLoop.hpp"

int FrameLoop::drive(std::unique_ptr<FrameLoop> run, bool) {
    while (run->wantsFrame())
        run->runOneFrame();
    return run->finishRun();
}

bool FrameLoop::pacedByPlatform() {
    return false;
}
