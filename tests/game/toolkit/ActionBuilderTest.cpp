/*
 * Checks the helpers that build actions from easing names and option fields and run them on nodes.
 * newEasing wraps an interval, create adds easing, delay and completion, execute also starts the
 * result on a target, and shortcuts such as moveTo do it all from one set of options. The tests
 * start actions on nodes in the fixture's scene, step whole frames at 60 to the second, and read
 * back position, scale, rotation or opacity. Misuse is expected to throw stage::Error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/common/ActionBuilder.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "support/EngineFixture.hpp"

namespace {

class ActionBuilderTest : public test::EngineFixture {
  protected:
    // The node joins the scene so that its actions advance with the frames. The returned pointer
    // is a second owner, so a node that a test holds outlives its removal from the scene.
    std::shared_ptr<stage::Node> node() {
        auto n = stage::Node::create();
        scene->addChild(n);
        return n;
    }
    // Rounds to the nearest whole frame, so a product such as 0.9 * 60 cannot lose a frame to
    // floating-point error.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
};

// Compares the exact dynamic type. A cast would not do: EaseElasticOut also casts to EaseElastic,
// so "elastic" and "elasticout" could not be told apart. Null gives false.
template <typename T>
bool is(const std::shared_ptr<stage::ActionInterval>& a) {
    return a && typeid(*a) == typeid(T);
}

TEST_F(ActionBuilderTest, SequenceOfNoneOneAndMany) {
    // No actions give null rather than an empty sequence, and a single action comes back as
    // itself, unwrapped.
    EXPECT_EQ(orv::sequence({}), nullptr);
    auto only = stage::delayTime(1);
    EXPECT_EQ(orv::sequence({only}), only);

    std::vector<std::string> order;
    auto chain = orv::sequence({stage::callFunc([&] { order.push_back("a"); }), stage::delayTime(0.5f),
                                stage::callFunc([&] { order.push_back("b"); }), stage::delayTime(0.25f),
                                stage::callFunc([&] { order.push_back("c"); })});
    ASSERT_NE(chain, nullptr);
    // The callbacks take no time, so only the delays add up: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(chain->getDuration(), 0.75f);
    auto n = node();
    n->runAction(chain);
    // One frame is enough for "a", which has no delay before it. That extra frame also carries the
    // later checks just past their callbacks.
    frames(1);
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    seconds(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    seconds(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ActionBuilderTest, EasingNamesFindTheirEasingInAnyCase) {
    using Check = bool (*)(const std::shared_ptr<stage::ActionInterval>&);
    struct Case {
        const char* name;
        Check check;
    } cases[] = {
        {"BACKIN", is<stage::EaseBackIn>},
        {"backinout", is<stage::EaseBackInOut>},
        {"BackOut", is<stage::EaseBackOut>},
        {"bounce", is<stage::EaseBounce>},
        {"BOUNCEIN", is<stage::EaseBounceIn>},
        {"BounceInOut", is<stage::EaseBounceInOut>},
        {"bounceOUT", is<stage::EaseBounceOut>},
        {"Elastic", is<stage::EaseElastic>},
        {"ELASTICIN", is<stage::EaseElasticIn>},
        {"elasticinout", is<stage::EaseElasticInOut>},
        {"ElasticOut", is<stage::EaseElasticOut>},
        {"exponentialIn", is<stage::EaseExponentialIn>},
        {"EXPONENTIALINOUT", is<stage::EaseExponentialInOut>},
        {"ExponentialOut", is<stage::EaseExponentialOut>},
        {"in", is<stage::EaseIn>},
        {"InOut", is<stage::EaseInOut>},
        {"OUT", is<stage::EaseOut>},
        {"rateAction", is<stage::EaseRateAction>},
        {"sinein", is<stage::EaseSineIn>},
        {"SINEINOUT", is<stage::EaseSineInOut>},
        {"SineOut", is<stage::EaseSineOut>},
    };
    for (const auto& c : cases) {
        auto eased = orv::newEasing(stage::moveBy(1, {10, 0}), c.name);
        EXPECT_TRUE(c.check(eased)) << c.name;
        // Easing changes the pace but not the length of the action it wraps.
        EXPECT_FLOAT_EQ(eased->getDuration(), 1) << c.name;
    }
    auto plain = stage::moveBy(1, {10, 0});
    // An unknown or empty name is no error: the same action comes back without a wrapper.
    EXPECT_EQ(orv::newEasing(plain, "wobble"), plain);
    EXPECT_EQ(orv::newEasing(plain, ""), plain);
}

TEST_F(ActionBuilderTest, EasingParametersAndTheirDefaults) {
    // The cast result is dereferenced unchecked, so this may be called only with one of the
    // elastic easings; the next helper likewise needs one with a rate.
    auto period = [](const std::shared_ptr<stage::ActionInterval>& a) {
        return std::dynamic_pointer_cast<stage::EaseElastic>(a)->getPeriod();
    };
    auto rate = [](const std::shared_ptr<stage::ActionInterval>& a) {
        return std::dynamic_pointer_cast<stage::EaseRateAction>(a)->getRate();
    };
    // Without a parameter the elastic easings use a period of 0.3 and the rate easings a rate of
    // 1, which leaves the motion linear.
    EXPECT_FLOAT_EQ(period(orv::newEasing(stage::delayTime(1), "elasticout")), 0.3f);
    EXPECT_FLOAT_EQ(period(orv::newEasing(stage::delayTime(1), "ELASTIC", 0.5f)), 0.5f);
    EXPECT_FLOAT_EQ(rate(orv::newEasing(stage::delayTime(1), "in")), 1);
    EXPECT_FLOAT_EQ(rate(orv::newEasing(stage::delayTime(1), "inout", 3)), 3);
    EXPECT_FLOAT_EQ(rate(orv::newEasing(stage::delayTime(1), "RATEACTION", 2)), 2);
    // Easings without a parameter take none.
    EXPECT_TRUE(is<stage::EaseSineIn>(orv::newEasing(stage::delayTime(1), "sinein", 4)));
}

TEST_F(ActionBuilderTest, EasedMoveFollowsItsCurve) {
    auto n = node();
    orv::moveTo(n.get(), {.time = 1, .x = 100, .easing = {"in", 2}});
    seconds(0.5);
    EXPECT_NEAR(n->getPositionX(), 25, 0.01);  // t² at t = 0.5
    seconds(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionBuilderTest, CreateAddsOnlyTheStepsAsked) {
    auto action = stage::moveBy(1, {10, 0});
    // A zero or negative delay adds no step, so the very same action is returned, as it is with no
    // options.
    EXPECT_EQ(orv::create(action, {.delay = 0}), action);
    EXPECT_EQ(orv::create(action, {.delay = -2}), action);
    EXPECT_EQ(orv::create(action), action);

    auto delayed = orv::create(stage::moveBy(1, {10, 0}), {.delay = 0.5f});
    EXPECT_TRUE(std::dynamic_pointer_cast<stage::Sequence>(delayed));
    EXPECT_FLOAT_EQ(delayed->getDuration(), 1.5f);

    auto eased = orv::create(stage::moveBy(1, {10, 0}), {.easing = "SineOut"});
    EXPECT_TRUE(is<stage::EaseSineOut>(std::dynamic_pointer_cast<stage::ActionInterval>(eased)));

    int done = 0;
    auto n = node();
    // The node waits until 0.5 seconds, then moves until 1.5. At 1.0 it is halfway, at 50, and the
    // completion runs only when the move has ended.
    n->runAction(orv::create(stage::moveBy(1, {100, 0}), {.delay = 0.5f, .onComplete = [&] { ++done; }}));
    seconds(0.5);
    EXPECT_NEAR(n->getPositionX(), 0, 1e-3);
    seconds(0.5);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    EXPECT_EQ(done, 0);
    seconds(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionBuilderTest, ShortcutsMoveTheirTarget) {
    auto n = node();
    n->setPosition(10, 20);
    n->setScale(2, 3);
    // Axes left out keep the node's own values: y stays 20 here, and the next line leaves the
    // vertical scale at 3. The three actions run side by side.
    orv::moveTo(n.get(), {.time = 1, .x = 110});
    orv::scaleTo(n.get(), {.time = 1, .scaleX = 4});
    orv::rotateTo(n.get(), {.time = 1, .rotate = 30});
    seconds(0.5);
    // Halfway values: x from 10 to 110 gives 60, the scale from 2 to 4 gives 3, the rotation from
    // 0 to 30 gives 15.
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
    EXPECT_FLOAT_EQ(n->getPositionY(), 20);
    EXPECT_NEAR(n->getScaleX(), 3, 1e-3);
    EXPECT_NEAR(n->getRotation(), 15, 1e-3);
    seconds(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 110);
    EXPECT_FLOAT_EQ(n->getPositionY(), 20);
    EXPECT_FLOAT_EQ(n->getScaleX(), 4);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3);
    EXPECT_FLOAT_EQ(n->getRotation(), 30);

    // For a relative move an axis left out counts as 0, so x stays at 110 while y goes from 20 to
    // 0.
    orv::moveBy(n.get(), {.time = 0.5f, .y = -20});
    orv::scaleTo(n.get(), {.time = 0.5f, .scale = 1, .scaleY = 7});  // scale wins over the axes
    seconds(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 110);
    EXPECT_FLOAT_EQ(n->getPositionY(), 0);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1);
    EXPECT_FLOAT_EQ(n->getScaleY(), 1);
}

TEST_F(ActionBuilderTest, FadesRoundAndClampTheOpacity) {
    // Opacities are held to the range 0 to 255 and fractions go to the nearest whole number, with
    // a half going up: 127.4 gives 127, 0.5 gives 1.
    struct Case {
        float opacity;
        int expected;
    } cases[] = {{300, 255}, {-5, 0}, {127.6f, 128}, {127.4f, 127}, {255, 255}, {0.5f, 1}};
    for (const auto& c : cases) {
        auto n = node();
        // None of the expected values is 60, so a fade that did nothing would fail in each case.
        n->setOpacity(60);
        orv::fadeTo(n.get(), {.time = 0.5f, .opacity = c.opacity});
        seconds(0.5);
        EXPECT_EQ(n->getOpacity(), c.expected) << c.opacity;
    }
    auto n = node();
    orv::fadeOut(n.get(), {.time = 1});
    seconds(1);
    EXPECT_EQ(n->getOpacity(), 0);
    // The node stays at opacity 0 through the delay of one second and is opaque one second later.
    orv::fadeIn(n.get(), {.time = 1, .delay = 1});
    seconds(1);
    EXPECT_EQ(n->getOpacity(), 0);
    seconds(1);
    EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(ActionBuilderTest, ExecuteRunsAndReturnsWhatItBuilt) {
    auto n = node();
    int done = 0;
    auto built = orv::execute(n.get(), stage::moveBy(1, {30, 0}), {.onComplete = [&] { ++done; }});
    // A completion alone already makes the result a sequence, and the node runs that sequence as
    // one action.
    EXPECT_TRUE(std::dynamic_pointer_cast<stage::Sequence>(built));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
}

TEST_F(ActionBuilderTest, BuildersOnNoTargetFailWithTheirOwnName) {
    // Each message carries the name of the builder that was called, so an error points at the
    // caller's own line of use and not at a shared helper.
    struct Case {
        const char* message;
        std::function<void()> call;
    } cases[] = {
        {"orv::execute() - target is not stage::Node", [] { orv::execute(nullptr, stage::delayTime(1)); }},
        {"orv::rotateTo() - target is not stage::Node", [] { orv::rotateTo(nullptr, {.time = 1}); }},
        {"orv::moveTo() - target is not stage::Node", [] { orv::moveTo(nullptr, {.time = 1}); }},
        {"orv::moveBy() - target is not stage::Node", [] { orv::moveBy(nullptr, {.time = 1}); }},
        {"orv::fadeIn() - target is not stage::Node", [] { orv::fadeIn(nullptr, {.time = 1}); }},
        {"orv::fadeOut() - target is not stage::Node", [] { orv::fadeOut(nullptr, {.time = 1}); }},
        {"orv::fadeTo() - target is not stage::Node", [] { orv::fadeTo(nullptr, {.time = 1}); }},
        {"orv::scaleTo() - target is not stage::Node", [] { orv::scaleTo(nullptr, {.time = 1}); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // A non-fatal failure, so the remaining builders are still tried.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const stage::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Inside the frame loop the guard reports it and nothing has run.
    int before = stage::errorReportCount();
    std::string report;
    stage::setErrorReporter([&](const std::string& text) { report = text; });
    EXPECT_FALSE(stage::runGuarded([] { orv::moveTo(nullptr, {.time = 1}); }));
    // The reporter writes to a local string by reference, so it must be taken out before that
    // string goes out of scope.
    stage::setErrorReporter(nullptr);
    EXPECT_EQ(stage::errorReportCount(), before + 1);
    EXPECT_NE(report.find("orv::moveTo() - target is not stage::Node"), std::string::npos);
    EXPECT_EQ(stage::Director::instance().actionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionBuilderTest, ShortcutsWithoutTimeAndEasedInstantsAreErrors) {
    auto n = node();
    // The time has no default, so a target position alone is not enough.
    EXPECT_THROW(orv::moveTo(n.get(), {.x = 1}), stage::Error);
    // show() acts at once and has no duration over which an easing could work.
    EXPECT_THROW(orv::create(stage::show(), {.easing = "backin"}), stage::Error);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionBuilderTest, AnimationOnceWithDelayRemovalAndCompletion) {
    auto n = node();
    int done = 0;
    bool removedAtDone = false;
    orv::playAnimationOnce(
        n.get(), stage::scaleTo(0.5f, 2), true,
        [&] {
            ++done;
            // The removal comes before the completion, so the callback already finds no parent.
            // The test's own pointer keeps the node alive for this check.
            removedAtDone = n->getParent() == nullptr;
        },
        1);
    // A delay hides the node at once. It shows when the delay of 1 second ends and grows for
    // another 0.5: hidden at 0.9, growing at 1.1, finished by 1.6.
    EXPECT_FALSE(n->isVisible());
    seconds(0.9);
    EXPECT_FALSE(n->isVisible());
    seconds(0.2);
    EXPECT_TRUE(n->isVisible());
    EXPECT_GT(n->getScaleX(), 1);
    seconds(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(removedAtDone);

    // A node only its parent holds goes when removed, and the completion still runs.
    std::weak_ptr<stage::Node> alone = node();
    int aloneDone = 0;
    // The pointer from lock() lives only until the end of this statement. After that the scene is
    // the sole owner again, and removing the node destroys it.
    orv::playAnimationOnce(alone.lock().get(), stage::delayTime(0.1f), true, [&] { ++aloneDone; });
    seconds(0.2);
    EXPECT_TRUE(alone.expired());
    EXPECT_EQ(aloneDone, 1);

    auto kept = node();
    // With neither removal nor delay asked for, the node is visible from the start and stays in
    // the scene.
    orv::playAnimationOnce(kept.get(), stage::scaleTo(0.5f, 2));
    EXPECT_TRUE(kept->isVisible());
    seconds(0.5);
    EXPECT_FLOAT_EQ(kept->getScaleX(), 2);
    EXPECT_EQ(kept->getParent(), scene.get());
}

TEST_F(ActionBuilderTest, AnimationForeverRepeatsAfterItsDelay) {
    auto n = node();
    // The delay belongs to every round: 0.5 seconds of waiting, then 0.5 of moving by 10. Rounds
    // end at 1 and 2 seconds, hence 10 and 20; a delay used only once would give 30 at 2 seconds.
    orv::playAnimationForever(n.get(), stage::moveBy(0.5f, {10, 0}), 0.5f);
    EXPECT_FALSE(n->isVisible());
    seconds(0.5);
    EXPECT_TRUE(n->isVisible());
    EXPECT_NEAR(n->getPositionX(), 0, 1e-3);
    seconds(0.5);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    seconds(1);
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3);

    auto plain = node();
    auto forever = orv::playAnimationForever(plain.get(), stage::moveBy(0.5f, {10, 0}));
    seconds(1.5);
    // Without a delay, 1.5 seconds hold three rounds of 10.
    EXPECT_NEAR(plain->getPositionX(), 30, 1e-3);
    // A repeating action does not end by itself, so the returned action is the handle for removing
    // it.
    orv::removeAction(forever);
    seconds(1);
    EXPECT_NEAR(plain->getPositionX(), 30, 1e-3);
}

TEST_F(ActionBuilderTest, StopPauseAndResumeTheTargetsActions) {
    auto n = node();
    orv::moveBy(n.get(), {.time = 1, .x = 100});
    seconds(0.25);
    orv::pauseTarget(n.get());
    seconds(0.5);
    // Only the first quarter second counted; the half second spent paused adds nothing, and the
    // move later goes on from 25.
    EXPECT_NEAR(n->getPositionX(), 25, 1e-3);
    orv::resumeTarget(n.get());
    seconds(0.25);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    orv::stopTarget(n.get());
    seconds(1);
    // Stopping leaves the node where it was, without jumping to the end of the move.
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // These three accept a null target and do nothing, unlike the builders, which throw.
    orv::stopTarget(nullptr);
    orv::pauseTarget(nullptr);
    orv::resumeTarget(nullptr);
}

}  // namespace
