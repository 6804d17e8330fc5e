// Interval and instant actions on the virtual clock: when they fire, where they end, and how
// they start from the node's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/core/Node.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

class ActionTiming : public test::EngineFixture {
  protected:
    Node::Ptr addNode() {
        auto n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Steps frames until pred holds (or max frames); returns the number of frames stepped.
    int framesUntil(const std::function<bool()>& pred, int max = 1000) {
        // The condition is tested before each step, so one that already holds gives 0, and one
        // that never comes true gives max.
        int n = 0;
        while (!pred() && n < max) {
            frames(1);
            ++n;
        }
        return n;
    }
};

float angleMod360(float degrees) {
    // fmod keeps the sign of its dividend, hence the correction below: -385 gives -25, which
    // becomes 335.
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

}  // namespace

TEST_F(ActionTiming, DelayedCallFiresOnTheFirstFrameAtOrAfterItsTime) {
    struct Case {
        float delay;
        int frame;  // 1/60 s frames after the run
    };
    // The expected frame is the delay times 60, rounded up: 2.999 s is 179.94 frames, so 180, and
    // 0.02 s is 1.2 frames, so 2. A zero delay still needs one frame, because the call is made by
    // a step and not by runAction itself.
    const Case cases[] = {{3.0f, 180}, {2.999f, 180}, {0.5f, 30}, {1.0f / 60, 1}, {0.02f, 2}, {0, 1}};
    for (const auto& c : cases) {
        auto n = addNode();
        bool fired = false;
        n->runAction(sequence({delayTime(c.delay), callFunc([&] { fired = true; })}));
        EXPECT_EQ(framesUntil([&] { return fired; }), c.frame) << "delay " << c.delay;
        // The sequence must be gone in the very frame of its last call, not one frame later.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTiming, EndsAreReachedWhateverTheRoundingOfTimes) {
    auto n = addNode();
    bool fired = false;
    // Three 0.1 s frames add up to a hair under 0.3 s in single precision.
    n->runAction(sequence({delayTime(0.3f), callFunc([&] { fired = true; })}));
    n->runAction(moveTo(0.3f, {100.3f, 0}));
    // Steps the director directly, because the point is the rounding of 0.1 s frames, which the
    // fixture's 1/60 s frames would not show.
    for (int i = 0; i < 3; ++i)
        Director::instance().step(0.1f);
    EXPECT_TRUE(fired);
    // Compared with EXPECT_EQ on purpose: the last step has to land on the target itself, with no
    // interpolation error left in it.
    EXPECT_EQ(n->getPositionX(), 100.3f) << "and a plain action ends exactly";
    // The summed duration of these rounds down to below where the last step ends.
    bool last = false;
    n->runAction(sequence({delayTime(30), delayTime(2.1f), callFunc([&] { last = true; })}));
    // Leaves about 0.1 s beyond the 32.1 s total. If the sequence ended on its rounded-down sum
    // without finishing its children, the call would be lost and more time would not bring it
    // back.
    advance(32.2);
    EXPECT_TRUE(last);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionRunFromACallbackCountsFromThatMoment) {
    // `early` already has an action, so it comes before `starter` in the manager's order and the
    // new action is first stepped in the next frame; `late` is new and stepped in the same pass.
    // Both must see the same time.
    auto early = addNode(), starter = addNode(), late = Node::create();
    // The 100 s wait outlasts the test and is there only to give `early` its place in the
    // manager's order before `starter`.
    early->runAction(delayTime(100));
    scene->addChild(late);
    std::vector<double> firedAt;
    auto record = [&] { firedAt.push_back(now()); };
    starter->runAction(sequence({delayTime(0.5f), callFunc([&] {
                                     early->runAction(sequence({delayTime(1), callFunc(record)}));
                                     late->runAction(sequence({delayTime(1), callFunc(record)}));
                                 })}));
    // From a timer (the phase before actions) and from between frames (as a touch would).
    starter->scheduleOnce(
        [&](float) {
            // Started by the timer at 0.5 s, so it is due at 0.75 s.
            late->runAction(sequence({delayTime(0.25f), callFunc(record)}));
        },
        0.5f, "timer");
    frames(10);
    // Started between frames after 10 of them, so it is due at 10/60 + 1, about 1.167 s. Counting
    // from the next frame instead would make it a frame late.
    starter->runAction(sequence({delayTime(1), callFunc(record)}));
    advance(2);
    // Stops here if a call is missing, since the checks below index all four entries.
    ASSERT_EQ(firedAt.size(), 4u);
    std::sort(firedAt.begin(), firedAt.end());
    // In order of time: the timer's call, the one started between frames, then the two started
    // from the callback at 0.5 s. The tolerance is far below a frame of about 0.0167 s, so a slip
    // of a single frame fails.
    EXPECT_NEAR(firedAt[0], 0.75, 1e-4);
    EXPECT_NEAR(firedAt[1], 10.0 / 60 + 1, 1e-4);
    EXPECT_NEAR(firedAt[2], 1.5, 1e-4);
    EXPECT_NEAR(firedAt[3], 1.5, 1e-4);
}

TEST_F(ActionTiming, EndStatesAreExact) {
    // The action comes from a factory, so it is built only when its case runs; the check then sees
    // the node after the action has ended.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Action>()> make;
        std::function<void(const Node&)> check;
    };
    // Expected values follow from the start state set in the loop below: position (10, 20), scale
    // 2, rotation 350, opacity 100. By-actions add to it, as in 10 + 5 = 15 and 20 - 3 = 17 for
    // moveBy, while scaleBy multiplies: 2 * 3 = 6 and 2 * 0.5 = 1. The fractional targets have no
    // exact float form, so a sum of steps would easily miss them.
    const Case cases[] = {
        {"moveTo",
         [] {
             return moveTo(0.7f, {300.3f, -40.1f});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(300.3f, -40.1f)); }},
        {"moveBy",
         [] {
             return moveBy(0.7f, {5, -3});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(15, 17)); }},
        {"scaleTo", [] { return scaleTo(0.7f, 0.3f); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 0.3f);
             EXPECT_EQ(n.getScaleY(), 0.3f);
         }},
        {"scaleTo x/y", [] { return scaleTo(0.7f, 1.5f, -1); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 1.5f);
             EXPECT_EQ(n.getScaleY(), -1);
         }},
        {"scaleBy", [] { return scaleBy(0.7f, 3, 0.5f); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 6);
             EXPECT_EQ(n.getScaleY(), 1);
         }},
        {"rotateTo", [] { return rotateTo(0.7f, 10); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 10); }},
        {"rotateBy", [] { return rotateBy(0.7f, -90); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 260); }},
        {"fadeTo", [] { return fadeTo(0.7f, 30); }, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 30); }},
        {"fadeIn", [] { return fadeIn(0.7f); }, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"fadeOut", [] { return fadeOut(0.7f); }, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"tintTo",
         [] {
             return tintTo(0.7f, {200, 100, 0});
         },
         [](const Node& n) {
             EXPECT_EQ(n.getColor(), (Color3B{200, 100, 0}));
         }},
        {"jumpTo",
         [] {
             return jumpTo(0.7f, {100.7f, 99.9f}, 50, 3);
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100.7f, 99.9f)); }},
        {"jumpBy",
         [] {
             return jumpBy(0.7f, {10, 0}, 50, 2);
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(20, 20)); }},
        {"bezierTo",
         [] {
             return bezierTo(0.7f, {{0, 100}, {100, 100}, {200.2f, 0.1f}});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(200.2f, 0.1f)); }},
        {"bezierBy",
         [] {
             return bezierBy(0.7f, {{0, 100}, {100, 100}, {200, 0}});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(210, 20)); }},
        {"delayTime", [] { return delayTime(0.7f); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10, 20)); }},
        {"blink", [] { return blink(0.7f, 3); }, [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"place",
         [] {
             return place({7, 8});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 8)); }},
        {"hide", [] { return hide(); }, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"toggleVisibility", [] { return toggleVisibility(); },
         [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = addNode();
        // The start differs from a new node's defaults, so an action that ignores the current
        // state, or does nothing, shows up in the checks.
        n->setPosition(10, 20);
        n->setScale(2);
        n->setRotation(350);
        n->setOpacity(100);
        n->setColor({10, 20, 30});
        n->runAction(c.make());
        // 0.7 s is exactly 42 frames, so the action must be finished and removed on its last due
        // frame, with no spare one.
        advance(0.7);
        c.check(*n);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
    // show() is kept out of the table because the nodes there start visible, where it would pass
    // without doing anything.
    auto hidden = addNode();
    hidden->setVisible(false);
    hidden->runAction(show());
    frames(1);
    EXPECT_TRUE(hidden->isVisible());
}

TEST_F(ActionTiming, HalfWayValuesFollowTheStandardPaths) {
    auto n = addNode();
    // The three actions below change different properties, so they run side by side without
    // disturbing each other.
    n->setPosition(0, 0);
    n->runAction(jumpBy(1, {100, 0}, 50, 1));
    n->runAction(fadeTo(1, 55));  // from 255
    n->runAction(scaleTo(1, 3));  // from 1
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 50, 0.01f);
    EXPECT_NEAR(n->getPositionY(), 50, 0.01f) << "the top of the one hop";
    // Half of the way from 255 down to 55: 255 - 100 = 155.
    EXPECT_EQ(n->getOpacity(), 155);
    EXPECT_NEAR(n->getScale(), 2, 1e-4f);

    auto b = addNode();
    b->runAction(bezierTo(1, {{0, 100}, {100, 100}, {100, 0}}));
    advance(0.5);
    // With the start at (0, 0), the cubic curve at one half weighs its four points 1/8, 3/8, 3/8
    // and 1/8. So x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
    EXPECT_NEAR(b->getPositionX(), 50, 0.01f);
    EXPECT_NEAR(b->getPositionY(), 75, 0.01f);
}

TEST_F(ActionTiming, RotateToTurnsTheShorterWayRound) {
    struct Case {
        float from, to, halfWay;  // halfWay modulo 360
    };
    // A difference beyond half a turn goes the other way: 0 to 190 is turned as -170, so half way
    // is -85, or 275. Starts outside one turn count by their remainder: 750 is 30, and half way to
    // 40 is 35. A difference of exactly 180 keeps its sign, so 0 to 180 and 180 to 0 both pass
    // through 90.
    const Case cases[] = {
        {350, 10, 0},  {10, 350, 0},  {0, 180, 90}, {180, 0, 90},
        {0, 190, 275}, {750, 40, 35}, {-90, 90, 0}, {-350, 300, 335},
    };
    for (const auto& c : cases) {
        auto n = addNode();
        n->setRotation(c.from);
        n->runAction(rotateTo(1, c.to));
        advance(0.5);
        EXPECT_NEAR(angleMod360(n->getRotation()), c.halfWay, 0.01f) << c.from << " to " << c.to;
        advance(0.5);
        // The end is the angle asked for and not an equivalent one: 350 to 10 passes through 360
        // but must finish at 10, not 370.
        EXPECT_EQ(n->getRotation(), c.to);
    }
}

TEST_F(ActionTiming, ByActionsAreRelativeToTheirStartAndStack) {
    auto n = addNode();
    n->setPosition(100, 0);
    n->runAction(moveBy(1, {10, 0}));
    n->runAction(moveBy(1, {10, 0}));
    n->runAction(rotateBy(1, 45));
    advance(0.5);
    // This holds only if each step adds its own share to the current position; rewriting the
    // position from the remembered start would put y back to 0.
    n->setPositionY(33);  // something else moves the node meanwhile: kept
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 120, 1e-3f) << "both moves count";
    EXPECT_NEAR(n->getPositionY(), 33, 1e-3f);
    EXPECT_EQ(n->getRotation(), 45);

    // A by-action read its start when it starts, not when it was built.
    auto late = moveBy(0.5f, {0, 10});
    // The action was built while the node stood near (120, 33). Had it read its start then, the
    // node would end near (120, 43).
    n->setPosition(0, 0);
    frames(5);
    n->runAction(late);
    advance(0.5);
    EXPECT_EQ(n->getPosition(), Vec2(0, 10));
}

TEST_F(ActionTiming, BlinkTogglesVisibilityAndRestoresIt) {
    auto n = addNode();
    n->runAction(blink(1, 2));
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        advance(0.2);
        seen.push_back(n->isVisible());
    }
    // t = 0.2, 0.4, 0.6, 0.8: each blink is hidden for the first half of its 0.5 s.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    // The first blink still has 0.2 s to run here. The 0.3 s below let it end, so the stop meets
    // only the second blink, which started on a hidden node and must leave it hidden.
    n->setVisible(false);
    n->runAction(blink(1, 5));
    advance(0.3);
    n->stopAllActions();
    EXPECT_FALSE(n->isVisible()) << "stopping restores the visibility from when it started";
}
