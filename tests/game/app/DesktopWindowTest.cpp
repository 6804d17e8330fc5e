// The desktop frame clock: a window steps by the real time a frame took, clamped, and a headless
// run by the fixed 1/60 s.
#include <gtest/gtest.h>

#include <thread>

#include "app/DesktopWindow.hpp"

namespace {

TEST(FrameClock, AWindowStepsByTheRealFrameTimeClampedSoAStallDoesNotSkipTheGameAhead) {
    struct Case {
        double seconds;
        float step;
    };
    for (Case c : {Case{1.0 / 60, 1.0f / 60}, Case{1.0 / 144, 1.0f / 144}, Case{0.04, 0.04f},
                   Case{0.5, desktop::FrameClock::MAX_STEP}, Case{-0.01, 0}})
        EXPECT_FLOAT_EQ(desktop::windowStep(c.seconds), c.step) << c.seconds;

    desktop::FrameClock headless(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FLOAT_EQ(headless.next(), 1.0f / 60);
    desktop::FrameClock window(false);
    window.next();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    float step = window.next();
    EXPECT_GE(step, 0.029f);
    EXPECT_LE(step, desktop::FrameClock::MAX_STEP);
}

TEST(FrameClock, FramesWithNothingToShowDoNotMakeTheFirstShownFramesRushToCatchUp) {
    desktop::FrameClock window(false);
    window.next();
    // The first scene's pictures on their way: idle frames for longer than a frame.
    const auto idleUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < idleUntil) {
        window.next();
        window.idle();
    }
    window.next();
    const auto start = std::chrono::steady_clock::now();
    window.pace();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(15))
        << "the first shown frame was cut short to catch up with the idle ones";
}

}  // namespace
