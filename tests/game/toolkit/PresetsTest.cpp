/*
 * Runs the ready-made animations on real nodes and samples scale, rotation or opacity at chosen
 * times. A frame counter that can be restarted serves as the clock, so sample times are counted in
 * whole frames at 60 per second. One table covers the value curves; the separate tests cover
 * callbacks, visibility, stopping, running several actions together and missing nodes. Nodes must
 * be in the fixture's scene, since the frames that step it also advance their actions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/ActionBuilder.hpp"
#include "app/common/Presets.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "support/EngineFixture.hpp"

namespace {

// Adds a restartable clock to the engine fixture. Time moves only when a test asks for frames, so
// results do not depend on how fast the machine is.
class PresetsTest : public test::EngineFixture {
  protected:
    // Adds the node to the running scene; the scene keeps it alive even if the test drops its own
    // pointer.
    std::shared_ptr<stage::Node> node() {
        auto n = stage::Node::create();
        n->setContentSize({100, 100});
        scene->addChild(n);
        return n;
    }
    // Steps the clock to `seconds` after the last restart (whole frames).
    void until(double seconds) {
        // Rounding absorbs floating-point error in products such as 0.55 × 60. Times between
        // frames go to the nearest one: 0.64 s is frame 38 and 0.65 s is frame 39. A target
        // already reached steps nothing, so times must be asked for in rising order.
        int target = static_cast<int>(std::lround(seconds * 60));
        while (static_cast<int>(stage::Director::instance().getFrameCount() - startFrame_) < target)
            frames(1);
    }
    void SetUp() override {
        // The base has to be set up first; the clock then starts after any frames that used up.
        EngineFixture::SetUp();
        restartClock();
    }
    // Sample times count from here.
    void restartClock() { startFrame_ = stage::Director::instance().getFrameCount(); }

  private:
    // Director frame count at the last restart; elapsed frames are the difference from it.
    std::uint64_t startFrame_ = 0;
};

struct Sample {
    double time;
    float value;
};

// One row of the table: set the node up, start the preset, then read one value at several times.
// prepare may be empty for a node that needs no change, but start and probe are called
// unconditionally.
struct PresetCase {
    const char* name;
    std::function<void(stage::Node&)> prepare;
    std::function<void(stage::Node*)> start;
    std::function<float(const stage::Node&)> probe;
    std::vector<Sample> samples;
    // Opacity rows widen this to 1, because a halfway value such as 127.5 falls between two whole
    // opacity steps.
    float tolerance = 1e-3f;
};

float scaleOf(const stage::Node& n) {
    return n.getScaleX();
}
float scaleYOf(const stage::Node& n) {
    return n.getScaleY();
}
float rotationOf(const stage::Node& n) {
    return n.getRotation();
}
float opacityOf(const stage::Node& n) {
    return n.getOpacity();
}

// Samples sit mostly at the ends of legs, where the curve turns, plus some midpoints that pin the
// straight line between them. A last sample well after the end shows that a finished preset holds
// its value.
TEST_F(PresetsTest, PresetValuesOnTheClock) {
    // touchShake1 goes +0.25, -0.1, +0.05 and back around the starting scale, 0.15 s per leg, so
    // 0.1 s is two thirds of the first leg. popout grows for 0.2 s, giving 0.1 + 0.9 / 12 = 0.175
    // after one frame, then swings by its first argument. btnShowAction1 repeats every 1.6 s, so
    // 16.8 s is ten rounds plus 0.8 s, a peak. lrRotateTo takes 1.2 s to its first angle, then 1.2
    // s per swing to the opposite one.
    const std::vector<PresetCase> cases = {
        {"touchShake1 about 0.55",
         [](stage::Node& n) { n.setScale(0.55f); },
         [](stage::Node* n) { orv::touchShake1(n); },
         scaleOf,
         {{0.1, 0.55f + 0.25f * 2 / 3},
          {0.15, 0.8f},
          {0.3, 0.45f},
          {0.45, 0.6f},
          {0.6, 0.55f},
          {1.0, 0.55f}}},
        {"touchShake1 moves y too",
         [](stage::Node& n) { n.setScale(0.55f); },
         [](stage::Node* n) { orv::touchShake1(n); },
         scaleYOf,
         {{0.15, 0.8f}, {0.3, 0.45f}}},
        {"touchShake2 about pre 1",
         [](stage::Node& n) { n.setScale(0.3f); },
         [](stage::Node* n) { orv::touchShake2(n, 1); },
         scaleOf,
         {{0.15, 1.25f}, {0.3, 0.9f}, {0.45, 1.05f}, {0.6, 1.0f}}},
        {"popout from 0.1 to pre 1",
         [](stage::Node& n) { n.setScale(2); },
         [](stage::Node* n) { orv::popout(n, 0.1f, 1.0f); },
         scaleOf,
         {{1.0 / 60, 0.175f}, {0.1, 0.55f}, {0.2, 1.0f}, {0.35, 1.1f}, {0.5, 0.9f}, {0.65, 1.0f}, {2, 1.0f}}},
        {"popout about its own scale",
         [](stage::Node& n) { n.setScale(0.5f); },
         [](stage::Node* n) { orv::popout(n, 0.2f); },
         scaleOf,
         {{0.2, 0.5f}, {0.35, 0.7f}, {0.5, 0.3f}, {0.65, 0.5f}}},
        {"btnShowAction1 1 by 0.2",
         nullptr,
         [](stage::Node* n) { orv::btnShowAction1(n, 1.0f, {}, 0.2f); },
         scaleOf,
         {{0.4, 1.1f}, {0.8, 1.2f}, {1.2, 1.1f}, {1.6, 1.0f}, {2.4, 1.2f}, {3.2, 1.0f}, {16.8, 1.2f}}},
        {"btnShowAction1 defaults",
         [](stage::Node& n) { n.setScale(0.6f); },
         [](stage::Node* n) { orv::btnShowAction1(n); },
         scaleOf,
         {{0.8, 0.7f}, {1.6, 0.6f}}},
        {"lrRotateTo 1.2 by 15",
         nullptr,
         [](stage::Node* n) { orv::lrRotateTo(n, 1.2f, 15); },
         rotationOf,
         {{0.6, 7.5f}, {1.2, 15}, {1.8, 0}, {2.4, -15}, {3.0, 0}, {3.6, 15}, {4.8, -15}}},
        {"lrRotateTo from where it is turned",
         [](stage::Node& n) { n.setRotation(-20); },
         [](stage::Node* n) { orv::lrRotateTo(n, 1.2f, -12); },
         rotationOf,
         {{0.6, -16}, {1.2, -12}, {2.4, 12}}},
        {"fadeIn2 from 0",
         [](stage::Node& n) { n.setOpacity(0); },
         [](stage::Node* n) { orv::fadeIn2(n, 1); },
         opacityOf,
         {{0.5, 127.5f}, {1.0, 255}, {2.0, 255}},
         1},
        {"fadeIn2 from 100",
         [](stage::Node& n) { n.setOpacity(100); },
         [](stage::Node* n) { orv::fadeIn2(n, 0.5f); },
         opacityOf,
         {{0.25, 177.5f}, {0.5, 255}},
         1},
        {"fadeOut2",
         nullptr,
         [](stage::Node* n) { orv::fadeOut2(n, 0.5f); },
         opacityOf,
         {{0.25, 127.5f}, {0.5, 0}, {1.0, 0}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarted for each row, since the director's frame count keeps growing across the table.
        // Nodes of earlier rows stay in the scene, but each row probes its own.
        restartClock();
        auto n = node();
        // Must run before the preset starts, because several presets work from the scale, rotation
        // or opacity they find.
        if (c.prepare) c.prepare(*n);
        c.start(n.get());
        for (const auto& s : c.samples) {
            until(s.time);
            EXPECT_NEAR(c.probe(*n), s.value, c.tolerance) << "at " << s.time << " s";
        }
    }
}

// 0.55 s is three frames before the end at 0.6 s, so the callback is shown to wait for the last
// leg. Running on to 2 s shows that it does not repeat.
TEST_F(PresetsTest, ShakeCallsDoneOnceAtTheEnd) {
    auto n = node();
    n->setScale(0.55f);
    int done = 0;
    orv::touchShake1(n.get(), [&] { ++done; });
    until(0.55);
    EXPECT_EQ(done, 0);
    until(0.6);
    EXPECT_EQ(done, 1);
    until(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// The node starts hidden and nearly transparent; one frame is enough to make it visible at 255, so
// popout animates scale and does not fade.
TEST_F(PresetsTest, PopoutShowsAtFullOpacityWhateverItWasAndCallsDone) {
    auto n = node();
    n->setVisible(false);
    n->setOpacity(30);
    int done = 0;
    orv::popout(n.get(), 0.1f, 1.0f, [&] { ++done; });
    frames(1);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getOpacity(), 255);
    until(0.64);
    EXPECT_EQ(done, 0);
    until(0.65);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.0f);
}

// The pulse has no end of its own, so the returned action is the handle for stopping it. Stopping
// at 0.4 s, halfway up, freezes the scale there instead of restoring the original.
TEST_F(PresetsTest, ThePulseStopsThroughItsAction) {
    auto n = node();
    auto pulse = orv::btnShowAction1(n.get(), 1.0f, 5.0f, 0.2f);
    until(0.4);
    orv::removeAction(pulse);
    float held = n->getScaleX();
    until(2);
    EXPECT_FLOAT_EQ(n->getScaleX(), held);
    EXPECT_FLOAT_EQ(n->getScaleY(), held);  // sy is not used
    orv::removeAction(pulse);               // again: nothing
    orv::removeAction(nullptr);
}

TEST_F(PresetsTest, FadeIn2ShowsFirst) {
    auto hidden = node();
    hidden->setVisible(false);
    hidden->setOpacity(0);
    orv::fadeIn2(hidden.get(), 1);
    frames(1);
    EXPECT_TRUE(hidden->isVisible());
    // One frame of a one-second fade from 0 adds about 255 / 60, or 4, which is well under 10.
    EXPECT_LT(hidden->getOpacity(), 10);

    // A node already at 255 has nothing left to fade in: it is shown and stays at full opacity,
    // without first dropping to 0.
    auto full = node();
    full->setVisible(false);
    orv::fadeIn2(full.get(), 1);
    frames(1);
    EXPECT_TRUE(full->isVisible());
    EXPECT_EQ(full->getOpacity(), 255);
}

// The callback records the node's state at the moment it runs, which proves that hiding comes
// before the call and not after it.
TEST_F(PresetsTest, FadeOut2LeavesItHiddenAtZeroThenCallsDone) {
    auto n = node();
    int done = 0;
    bool hiddenAtDone = false;
    orv::fadeOut2(n.get(), 0.5f, [&] {
        ++done;
        hiddenAtDone = !n->isVisible() && n->getOpacity() == 0;
    });
    until(0.45);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(done, 0);
    until(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hiddenAtDone);
}

// Move, scale and fade touch different properties and run side by side; starting a preset must not
// stop the move. Halfway through one second the move has covered 50 of 100 points and the fade has
// reached 127.5.
TEST_F(PresetsTest, PresetsLeaveRunningActionsAlone) {
    auto n = node();
    n->runAction(stage::moveBy(1, {100, 0}));
    orv::touchShake1(n.get());
    orv::fadeOut2(n.get(), 1);
    until(0.5);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(n->getOpacity(), 127.5, 1);
    until(1);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
}

// The local pointer keeps the node alive after removal, so it is leaving the scene, and not
// destruction, that cancels the callback.
TEST_F(PresetsTest, RemovingTheNodeCancelsDone) {
    auto n = node();
    int done = 0;
    orv::touchShake1(n.get(), [&] { ++done; });
    until(0.3);
    n->removeFromParent();
    until(1);
    EXPECT_EQ(done, 0);
}

// Unlike removeAction, which accepts null, these presets throw when there is no node to run on.
TEST_F(PresetsTest, PresetsOnNoNodeAreErrors) {
    std::vector<std::function<void()>> calls = {
        [] { orv::lrRotateTo(nullptr, 1, 10); }, [] { orv::btnShowAction1(nullptr); },
        [] { orv::popout(nullptr, 0.1f); },      [] { orv::touchShake1(nullptr); },
        [] { orv::touchShake2(nullptr, 1); },    [] { orv::fadeIn2(nullptr, 1); },
        [] { orv::fadeOut2(nullptr, 1); },
    };
    for (const auto& call : calls)
        EXPECT_THROW(call(), stage::Error);
}

}  // namespace
