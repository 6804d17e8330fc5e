// FrameLoop: what drives a run's frames. On the desktop it is a plain loop that runs frames until
// the run is over. In the browser a page cannot loop: each of the page's animation frames calls back
// for its frames instead, one frame stepped by the real time it took or, with a fixed step (the
// autoplay bot), as many frames of 1/60 s as fit in the animation frame's time, so that a seeded
// run plays exactly as it does headless on the desktop, only paced by the page.
#pragma once

#include <memory>

class FrameLoop {
  public:
    virtual ~FrameLoop() = default;

    // Whether the run wants another frame.
    virtual bool wantsFrame() const = 0;
    // Runs one frame.
    virtual void runOneFrame() = 0;
    // After the last frame: shuts the run down and gives its exit code.
    virtual int finishRun() = 0;

    // Drives the run to its end. The desktop returns the run's exit code. The browser hands the
    // run to the page's animation frames and returns 0 at once: the run lives on until its end
    // (nothing on the caller's stack may be used by the run).
    static int drive(std::unique_ptr<FrameLoop> run, bool fixedStep);

    // True where the platform paces frames itself (the browser's animation frame): a frame must
    // not wait out its time.
    static bool pacedByPlatform();
};
