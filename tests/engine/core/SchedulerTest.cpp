// Timers and per-frame updates on the virtual clock: intervals, repeats, delays, one-shots,
// replacement and removal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Director.hpp"
#include "engine/core/Node.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

// Gives each test nodes in the running scene and a frame counter that starts at zero, so
// expectations can be written as small frame numbers.
class SchedulerTest : public test::EngineFixture {
  protected:
    Node::Ptr addNode() {
        auto n = Node::create();
        scene->addChild(n);
        return n;
    }
    std::uint64_t frame() const { return Director::instance().getFrameCount() - start; }
    // The base set-up goes first, so that any frames it runs are already in the count taken as the
    // start.
    void SetUp() override {
        EngineFixture::SetUp();
        start = Director::instance().getFrameCount();
    }
    std::uint64_t start = 0;
};

using Frames = std::vector<std::uint64_t>;

}  // namespace

TEST_F(SchedulerTest, TimersFireOnTheFramesTheirIntervalRepeatAndDelayGive) {
    struct Case {
        const char* name;
        float interval;
        int repeat;
        float delay;
        Frames calls;  // within the first 60 frames
    };
    const std::vector<Case> cases = {
        {"every 0.25 s", 0.25f, -1, 0, {15, 30, 45, 60}},
        {"three calls", 0.25f, 2, 0, {15, 30, 45}},
        {"after a delay", 0.25f, -1, 0.5f, {30, 45, 60}},
        {"every frame, four calls", 0, 3, 0, {1, 2, 3, 4}},
        // 0.125 s does not fit whole frames: the time left over carries to the next period.
        {"every 0.125 s", 0.125f, -1, 0, {8, 15, 23, 30, 38, 45, 53, 60}},
    };
    // At 60 frames a second, 0.25 s is 15 frames. The repeat number counts calls after the first,
    // so 2 gives three calls and -1 has no end. A delay stands in for the first interval: with 0.5
    // s the first call is at frame 30, not 45. At 0.125 s a period is 7.5 frames, hence steps of 8
    // and 7 in turn.
    for (const auto& c : cases) {
        auto n = addNode();
        // Rebased for each case; otherwise the frames run by earlier cases would be added to the
        // recorded numbers.
        start = Director::instance().getFrameCount();
        Frames calls;
        n->schedule([&](float) { calls.push_back(frame()); }, c.interval, "timer", c.repeat, c.delay);
        frames(60);
        EXPECT_EQ(calls, c.calls) << c.name;
        // The callback holds references to this iteration's `calls`, so the timer has to be
        // cancelled before that vector goes out of scope.
        n->removeFromParent();
    }
}

TEST_F(SchedulerTest, OnceFiresOnceWithTheTimeThatPassed) {
    auto n = addNode();
    std::vector<float> dts;
    n->scheduleOnce([&](float dt) { dts.push_back(dt); }, 3, "once");
    // 179 frames are 2.983 s, just short of the delay; frame 180 completes it. The callback then
    // receives the whole 3 s waited, not the length of one frame.
    frames(179);
    EXPECT_TRUE(dts.empty());
    frames(1);
    ASSERT_EQ(dts.size(), 1u);
    EXPECT_NEAR(dts[0], 3, 1e-4);
    frames(300);
    EXPECT_EQ(dts.size(), 1u);
    EXPECT_FALSE(Director::instance().scheduler().isScheduled(n.get(), "once"));
}

TEST_F(SchedulerTest, KeysReplaceAndUnscheduleRemoves) {
    auto n = addNode();
    std::vector<std::string> log;
    n->schedule([&](float) { log.push_back("old"); }, 0.1f, "k");
    // The same key on the same node takes the place of the first callback, so "old" is never
    // logged.
    n->schedule([&](float) { log.push_back("new"); }, 0.1f, "k");
    n->schedule([&](float) { log.push_back("gone"); }, 0.1f, "other");
    n->unschedule("other");
    advance(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"new"});
    // A timer that removes itself, and one that schedules another: the new one waits for a
    // later frame.
    int selfCalls = 0;
    // An interval of 0 is due each frame, so without the removal five frames would give five
    // calls. The callback being removed is the one still running.
    n->schedule(
        [&](float) {
            ++selfCalls;
            n->unschedule("self");
        },
        0, "self");
    std::uint64_t chainedAt = 0, scheduledAt = 0;
    n->scheduleOnce(
        [&](float) {
            scheduledAt = frame();
            n->scheduleOnce([&](float) { chainedAt = frame(); }, 0, "chained");
        },
        0, "chain");
    frames(5);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(chainedAt, scheduledAt + 1);
    // The "k" timer is still active here and would fire about ten times in the next second. The
    // log is cleared as well, since it still holds the earlier "new".
    n->unscheduleAllCallbacks();
    log.clear();
    advance(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, TimersAndUpdatesRunOnlyWhileTheNodeRuns) {
    auto n = addNode();
    int ticks = 0, updates = 0;
    float lastDt = 0;
    n->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    n->scheduleUpdate([&](float dt) {
        ++updates;
        lastDt = dt;
    });
    frames(30);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(updates, 30);
    EXPECT_FLOAT_EQ(lastDt, FRAME);
    // The tick at frame 30 has just started a new period. Sixty paused frames would hold two more
    // ticks if they counted; instead the full 30 frames after resuming are needed for the second.
    n->pause();
    frames(60);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(updates, 30);
    n->resume();
    frames(30);
    EXPECT_EQ(ticks, 2) << "paused time does not count";
    EXPECT_EQ(updates, 60);
    // One frame adds 100 and nothing else, 60 + 100 = 160; had the first callback stayed, the sum
    // would be 161.
    n->scheduleUpdate([&](float) { updates += 100; });  // replaces the first
    frames(1);
    EXPECT_EQ(updates, 160);
    n->removeFromParent();  // with clean-up
    scene->addChild(n);
    frames(60);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(updates, 160);
}

TEST_F(SchedulerTest, ADestroyedNodeLeavesNoTimerBehind) {
    int calls = 0;
    {
        auto n = Node::create();
        n->schedule([&](float) { ++calls; }, 0, "t");
        n->scheduleUpdate([&](float) { ++calls; });
        scene->addChild(n);
        frames(1);
        // One frame has run both the timer and the update, hence 2. Leaving the block drops the
        // last reference, so destruction alone has to clear what this removal left in place.
        n->removeFromParent(false);  // no clean-up, then released
    }
    frames(10);
    EXPECT_EQ(calls, 2);
}
