// What --frame-stats reports: frames over 33 ms with their parts, the long gaps between frames,
// and when the first frame was drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/FrameStats.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Renderer.hpp"

namespace {

// Four frames run in turn: one with no scene, the first drawn one, one slowed inside the step, and
// one that is quick but follows a stall. The report must tell the last two apart. afterStep()
// follows each step(), so every frame is measured.
TEST(FrameStats, ListsEachFrameOver33MsWithItsPartsEachLongGapAndWhenTheFirstFrameWasDrawn) {
    auto& director = stage::Director::instance();
    director.reset();
    director.setFrameSize(1136, 640);
    auto renderer = stage::Renderer::createHeadless(1136, 640);
    renderer->installAsDrawHandler();
    FrameStats stats(*renderer);
    director.step(1.0f / 60);  // nothing runs yet: nothing drawn
    stats.afterStep();
    // Without a running scene the step draws nothing, so the report must not take this frame for
    // the first drawn one.
    EXPECT_NE(stats.report().find("first frame drawn: none\n"), std::string::npos);
    director.runWithScene(stage::Scene::create());
    director.step(1.0f / 60);
    stats.afterStep();
    // Read after the step, the count is the number of the frame just finished, which is the number
    // the report prints.
    const std::uint64_t firstDrawn = director.getFrameCount();
    bool slow = true;
    // The sleep sits in the before-draw handler because the report counts that time as loading.
    // The handler reads slow by reference, so clearing the flag later makes frames quick again
    // with the handler still in place.
    director.setBeforeDrawHandler([&] {
        if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(40));
    });
    director.step(1.0f / 60);
    stats.afterStep();
    const std::uint64_t slowFrame = director.getFrameCount();
    slow = false;
    director.step(1.0f / 60);
    stats.afterStep();
    // A quick frame after a stall outside the step (pacing, input): a gap, not a slow frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    director.step(1.0f / 60);
    stats.afterStep();
    const std::uint64_t afterStall = director.getFrameCount();
    const std::string report = stats.report();
    // The handler refers to the local slow and the Director outlives this test, so it is removed
    // before the checks, where an ASSERT may return early.
    director.setBeforeDrawHandler(nullptr);
    director.reset();

    EXPECT_NE(report.find("first frame drawn: frame " + std::to_string(firstDrawn) + ","), std::string::npos)
        << report;
    EXPECT_NE(report.find("frames over 33 ms: "), std::string::npos) << report;
    const auto listed = report.find("  frame " + std::to_string(slowFrame) + ": loading ");
    ASSERT_NE(listed, std::string::npos) << report;
    const auto loading = report.find("loading ", listed);
    // "loading " is 8 characters long, so the number starts at loading + 8, and stod stops at the
    // first character after it.
    EXPECT_GE(std::stod(report.substr(loading + 8)), 40.0) << report;
    EXPECT_EQ(report.find("  frame " + std::to_string(afterStall) + ":"), std::string::npos) << report;
    EXPECT_EQ(report.find("frames over 16.7 ms: 0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("gaps between frames over 33 ms: "), std::string::npos) << report;
    // Both frames end a long gap: the first because the sleep inside its own step delays it, the
    // second because of the sleep before its step.
    for (std::uint64_t frame : {slowFrame, afterStall}) {
        const auto gap = report.find("  before frame " + std::to_string(frame) + ": ");
        ASSERT_NE(gap, std::string::npos) << frame << "\n" << report;
        EXPECT_GE(std::stod(report.substr(report.find(": ", gap) + 2)), 40.0) << report;
    }
}

}  // namespace
