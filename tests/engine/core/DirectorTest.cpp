// The Director: screen fitting, the order of a frame, and scene replacement with and without
// transitions.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TransitionScene.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

using Log = std::vector<std::string>;

// Writes its life-cycle calls into a shared log.
class LoggedScene : public Scene {
  public:
    // The log is held by reference and must outlive the scene.
    LoggedScene(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void onEnter() override {
        // Each override logs before calling the base, so whatever the base call sets off appears
        // later in the log.
        log_.push_back(name_ + " enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_.push_back(name_ + " entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        log_.push_back(name_ + " leaving");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        log_.push_back(name_ + " exit");
        Scene::onExit();
    }

  private:
    std::string name_;
    Log& log_;
};

// Scenes made by logged() share one log, which shows how the calls of different scenes interleave.
class DirectorTest : public test::EngineFixture {
  protected:
    std::shared_ptr<LoggedScene> logged(const std::string& name) {
        return std::make_shared<LoggedScene>(name, log);
    }
    Director& director() { return Director::instance(); }
    Log log;
};

}  // namespace

TEST(DirectorFitting, VisibleWidthFollowsTheFixedHeight) {
    struct Case {
        int w, h;
        float width;
    };
    // The visible height is fixed at 640 and the width follows the screen's shape: 1024x768 gives
    // 1024 * 640 / 768 = 853.33. 2048x1536 has the same shape, so only its content scale differs,
    // 2.4 instead of 1.2.
    const Case cases[] = {{960, 640, 960},       {1024, 768, 853.33f},  {1136, 640, 1136},
                          {2048, 1536, 853.33f}, {1280, 720, 1137.78f}, {2340, 1080, 1386.67f}};
    auto& d = Director::instance();
    for (const auto& c : cases) {
        d.setFrameSize(c.w, c.h);
        EXPECT_NEAR(d.getVisibleSize().width, c.width, 0.01f) << c.w << "x" << c.h;
        EXPECT_EQ(d.getVisibleSize().height, 640);
        EXPECT_FLOAT_EQ(d.getContentScale(), c.h / 640.0f);
    }
    // The Director is one shared instance, so the size set here carries over to whatever runs
    // next.
    d.setFrameSize(1136, 640);
}

TEST(DirectorFitting, ListenersHearEachChangeOfTheVisibleSizeUntilRemoved) {
    auto& d = Director::instance();
    // Sets a known starting size, so that the change to 960x640 below is a real one.
    d.setFrameSize(1136, 640);
    std::vector<float> widths;
    const int id = d.addFrameSizeListener([&widths](Size visible) { widths.push_back(visible.width); });
    d.setFrameSize(960, 640);
    d.setFrameSize(1920, 1280);  // a sharper screen of the same shape: same visible size
    d.setFrameSize(1024, 768);
    // The listener refers to the local widths, so it has to be removed before the test ends. The
    // size change after it must go unheard.
    d.removeFrameSizeListener(id);
    d.setFrameSize(1136, 640);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_FLOAT_EQ(widths[0], 960);
    EXPECT_NEAR(widths[1], 853.33f, 0.01f);
}

TEST_F(DirectorTest, AFrameRunsCompletionsThenTimersThenActions) {
    auto n = Node::create();
    scene->addChild(n);
    // The work is registered in a different order from the one expected, so the log shows the
    // order of the frame's phases and not that of registration. The scene replacement comes after
    // the actions and before drawing.
    n->runAction(callFunc([&] { log.push_back("action"); }));
    n->scheduleOnce([&](float) { log.push_back("timer"); }, 0, "t");
    n->scheduleUpdate([&](float) { log.push_back("update"); });
    MainQueue::instance().post([&] { log.push_back("completion"); });
    director().replaceScene(logged("B"));
    director().setBeforeDrawHandler([&] { log.push_back("before draw"); });
    director().setDrawHandler([&](Scene&) { log.push_back("draw"); });
    frames(1);
    // The handlers capture this test's state while the Director lives on, so they are cleared
    // before the test returns.
    director().setDrawHandler(nullptr);
    director().setBeforeDrawHandler(nullptr);
    EXPECT_EQ(
        log, (Log{"completion", "update", "timer", "action", "B enter", "B entered", "before draw", "draw"}));
}

TEST_F(DirectorTest, TheStepBeforeDrawingRunsEveryFrameEvenWithNoSceneOrNoDrawAndCountsAsLoading) {
    int before = 0, drawn = 0;
    director().setBeforeDrawHandler([&] {
        ++before;
        // The pause gives the step a measurable length, which must appear in the loading time read
        // below.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    director().setDrawHandler([&](Scene&) { ++drawn; });
    frames(1);
    // With drawing on demand and nothing changed since the last frame, the draw is skipped but the
    // step before it still runs.
    director().setDrawOnDemand(true);
    frames(1);
    director().setDrawOnDemand(false);
    director().reset();  // nothing runs now
    frames(1);
    // These are the times of the last frame, which had no scene: its draw time is exactly 0, while
    // loading still includes the 5 ms pause.
    const auto times = director().getLastStepTimes();
    director().setBeforeDrawHandler(nullptr);
    director().setDrawHandler(nullptr);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(drawn, 1);
    EXPECT_GE(times.loading, 0.005);
    EXPECT_EQ(times.draw, 0);
}

TEST_F(DirectorTest, PlainReplacementHappensInTheReplacementPhase) {
    auto a = logged("A"), b = logged("B");
    director().replaceScene(a);
    frames(1);
    int aCalls = 0;
    // Due after half a second. The replacement comes first, so the full second that passes later
    // would expose an action that survived its scene.
    a->runAction(sequence({delayTime(0.5f), callFunc([&] { ++aCalls; })}));
    director().replaceScene(b);
    EXPECT_EQ(director().getRunningScene(), a.get()) << "nothing changes before the frame";
    frames(1);
    EXPECT_EQ(director().getRunningScene(), b.get());
    // Without a transition the two scenes never overlap: A has exited before B enters.
    EXPECT_EQ(log, (Log{"A enter", "A entered", "A leaving", "A exit", "B enter", "B entered"}));
    EXPECT_FALSE(a->isRunning());
    advance(1);
    EXPECT_EQ(aCalls, 0) << "the old scene is cleaned up";
}

TEST_F(DirectorTest, ATransitionOfOneSecondEndsOneSecondAfterItBegins) {
    auto a = logged("A"), b = logged("B");
    director().replaceScene(a);
    frames(1);
    // Drops A's own entry, so the log holds only what the transition causes.
    log.clear();
    director().replaceScene(b, "NO SUCH STYLE", 1.0f);
    frames(1);
    auto* transition = dynamic_cast<TransitionScene*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr) << "an unknown style falls back to the plain transition";
    EXPECT_EQ(director().getTargetScene(), b.get());
    // Both scenes are live during the transition: A has not exited, and B has entered but not yet
    // been told that the transition finished.
    EXPECT_EQ(log, (Log{"A leaving", "B enter"}));
    EXPECT_TRUE(a->isRunning()) << "the old scene keeps running while it is shown";
    // Touches wait for the transition to end.
    auto button = Node::create();
    // Larger than the visible area, so that a touch which fails to arrive was held back and did
    // not simply miss.
    button->setContentSize({2000, 2000});
    button->setTouchEnabled(true);
    int touches = 0;
    button->setTouchHandler([&](const TouchEvent&) { return ++touches > 0; });
    b->addChild(button);
    director().touchDispatcher().touchBegan({10, 10});
    director().touchDispatcher().touchEnded({10, 10});
    EXPECT_EQ(touches, 0);

    // The frame that began the transition left its progress at 0. With 60 frames to the second, 59
    // more bring it to 59/60, and the next one ends it.
    frames(59);
    EXPECT_EQ(director().getRunningScene(), transition);
    EXPECT_NEAR(transition->getProgress(), 59.0f / 60, 1e-4f);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), b.get());
    // A exits before B hears that the transition is over.
    EXPECT_EQ(log, (Log{"A leaving", "B enter", "A exit", "B entered"}));
    EXPECT_FALSE(a->isRunning());
    director().touchDispatcher().touchBegan({10, 10});
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, ATransitionReplacedMidWayLetsEveryScenePastItLeave) {
    auto a = logged("A"), b = logged("B"), c = logged("C");
    director().replaceScene(a);
    frames(1);
    log.clear();
    director().replaceScene(b, "FADE", 1.0f);
    advance(0.5);
    // Asked for while the transition from A to B is only half done.
    director().replaceScene(c, "FADE", 1.0f);
    frames(1);
    // The unfinished transition is completed first: A exits and B counts as fully entered. Only
    // then does B start to leave for C, so each scene still gets its calls in the usual order.
    EXPECT_EQ(log, (Log{"A leaving", "B enter", "A exit", "B entered", "B leaving", "C enter"}));
    EXPECT_FALSE(a->isRunning());
    advance(1);
    EXPECT_EQ(director().getRunningScene(), c.get());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(log.back(), "C entered");

    // A plain replacement mid-way: the scene the transition led to leaves too.
    auto d = logged("D");
    // A, which has already left once, is used again as the target, this time coming from C.
    director().replaceScene(a, "FADE", 1.0f);
    advance(0.5);
    director().replaceScene(d);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), d.get());
    // Neither scene of the interrupted transition may stay running: not its target A, nor C, which
    // it was leaving.
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(c->isRunning());
}
