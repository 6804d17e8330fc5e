/*
 * Feeds made-up gestures to the Director's touch dispatcher and checks which of the orv touch
 * helpers' callbacks run, and with what values. A test places nodes in the fixture's running
 * scene, registers a helper on them, then plays a gesture, which goes through the dispatcher in
 * the order began, moved, ended. No frames are advanced in between, so the expectations follow the
 * gesture directly. The callbacks write to local counters and lists captured by reference, which a
 * test can reset or change between two gestures without registering again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/common/Touch.hpp"
#include "engine/core/Director.hpp"
#include "support/EngineFixture.hpp"

namespace {

class TouchTest : public test::EngineFixture {
  protected:
    // A 100 × 100 node whose own rectangle covers (100, 100)–(200, 200) on screen.
    std::shared_ptr<stage::Node> box(stage::Node* parent = nullptr) {
        auto node = stage::Node::create();
        node->setContentSize({100, 100});
        // The position is the rectangle's lower-left corner, so 100 plus the size of 100 gives the
        // far corner at 200. A box under a parent keeps these screen coordinates only while its
        // ancestors stay unscaled at the origin.
        node->setPosition(100, 100);
        (parent ? parent : scene.get())->addChild(node);
        return node;
    }
    static stage::TouchDispatcher& touch() { return stage::Director::instance().touchDispatcher(); }
    // One touch: down at a, through the moves, up at b.
    static void gesture(stage::Vec2 a, stage::Vec2 b, std::vector<stage::Vec2> moves = {}) {
        touch().touchBegan(a);
        for (auto m : moves)
            touch().touchMoved(m);
        // No move to b is sent first, so the end event's previous point is the last of the moves
        // and not b itself.
        touch().touchEnded(b);
    }
};

TEST_F(TouchTest, TapCallsBackOnlyWhenItEndsOnTheNode) {
    auto node = box();
    std::vector<orv::TouchEvent> taps;
    orv::touchEvent1(node.get(), [&](const orv::TouchEvent& e) { taps.push_back(e); });
    EXPECT_TRUE(node->isTouchEnabled());

    gesture({150, 150}, {190, 120}, {{160, 140}, {180, 130}});
    // A fatal check, because the lines below index taps[0].
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].name, "ended");
    EXPECT_FLOAT_EQ(taps[0].x, 190);
    EXPECT_FLOAT_EQ(taps[0].y, 120);
    EXPECT_FLOAT_EQ(taps[0].startX, 150);
    EXPECT_FLOAT_EQ(taps[0].startY, 150);
    EXPECT_FLOAT_EQ(taps[0].prevX, 180);
    EXPECT_FLOAT_EQ(taps[0].prevY, 130);

    // The node ends at x = 200, so a finger lifted at 250 is off it although the touch began
    // inside.
    gesture({150, 150}, {250, 150});  // slid off before lifting
    gesture({50, 50}, {150, 150});    // began elsewhere: never offered
    EXPECT_EQ(taps.size(), 1u);

    // Start and end lie exactly on two opposite corners, so both the lower and the upper bounds
    // are inclusive.
    gesture({100, 100}, {200, 200});  // edges count
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(TouchTest, TapNeedsTheEndInsideTheCascadeBoxToo) {
    // A node that draws less than its rectangle (as an armature does): only its left half.
    struct HalfDrawn : stage::Node {
        // These are fixed screen coordinates that match the position set below: x runs from 100 to
        // 150, while the node's own rectangle runs on to 200.
        stage::Rect getCascadeBoundingBox() const override { return {100, 100, 50, 100}; }
    };
    auto node = std::make_shared<HalfDrawn>();
    node->setContentSize({100, 100});
    node->setPosition(100, 100);
    scene->addChild(node);
    int taps = 0;
    orv::touchEvent1(node.get(), [&](const orv::TouchEvent&) { ++taps; });
    // x = 170 is inside the own rectangle, so the touch is accepted, but beyond the cascade box's
    // edge at 150, so lifting there is no tap. The next gesture starts at the same point and ends
    // at 120, inside both, which shows that the start is not held to the cascade box.
    gesture({170, 150}, {170, 150});
    EXPECT_EQ(taps, 0);
    gesture({170, 150}, {120, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, HiddenNodeOrAncestorGetsNoTouches) {
    auto grand = stage::Node::create();
    auto parent = stage::Node::create();
    scene->addChild(grand);
    // Both ancestors stay at the origin, so the box keeps its usual place on screen and the same
    // point hits it.
    grand->addChild(parent);
    auto node = box(parent.get());
    int taps = 0;
    orv::touchEvent1(node.get(), [&](const orv::TouchEvent&) { ++taps; });

    // One node of the chain is hidden per pass and shown again afterwards, so a pass tests that
    // node's visibility alone.
    for (stage::Node* hidden : {node.get(), parent.get(), grand.get()}) {
        hidden->setVisible(false);
        gesture({150, 150}, {150, 150});
        hidden->setVisible(true);
    }
    EXPECT_EQ(taps, 0);
    // The same gesture with the whole chain visible: without it, a point that missed the node
    // would also give zero taps.
    gesture({150, 150}, {150, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, TapLaterStaysOffUntilSwitchedOn) {
    auto node = box();
    // Switched on beforehand, so the check below proves that touchEvent1_1 turns touch off itself
    // instead of leaving a default.
    node->setTouchEnabled(true);
    int taps = 0;
    orv::touchEvent1_1(node.get(), [&](const orv::TouchEvent&) { ++taps; });
    EXPECT_FALSE(node->isTouchEnabled());
    gesture({150, 150}, {150, 150});
    EXPECT_EQ(taps, 0);
    node->setTouchEnabled(true);
    gesture({150, 150}, {150, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, TapClaimsAndSwallowsWhatIsOffered) {
    auto below = box();
    // Added later at the same z-order and place, so this box lies on top and is offered the touch
    // first.
    auto above = box();
    int belowTaps = 0, aboveTaps = 0;
    orv::touchEvent1(below.get(), [&](const orv::TouchEvent&) { ++belowTaps; });
    orv::touchEvent1(above.get(), [&](const orv::TouchEvent&) { ++aboveTaps; });
    gesture({150, 150}, {150, 150});
    EXPECT_EQ(aboveTaps, 1);
    EXPECT_EQ(belowTaps, 0);
}

TEST_F(TouchTest, RawHandlerSeesEveryEventAndDecidesTheClaim) {
    auto node = box();
    std::vector<std::string> seen;
    bool claim = false;
    orv::touchEvent2(node.get(), [&](const orv::TouchEvent& e) {
        seen.push_back(e.name);
        // The answer to "began" decides whether the rest of the touch is delivered. The variable
        // is captured by reference, so changing it below takes effect without a new registration.
        return claim;
    });
    EXPECT_TRUE(node->isTouchEnabled());

    gesture({150, 150}, {150, 150}, {{160, 160}});
    EXPECT_EQ(seen, (std::vector<std::string>{"began"}));  // not claimed: nothing more

    seen.clear();
    claim = true;
    gesture({150, 150}, {150, 150}, {{160, 160}});
    // Lifted at (300, 300), off the node, so the claimed touch ends as "cancelled" instead of
    // "ended". There are no moves, so no "moved" comes between.
    gesture({150, 150}, {300, 300});
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));
}

TEST_F(TouchTest, OwnRectTapUsesTheNodeSpace) {
    // Scaled and turned: the own rectangle follows the node's transform.
    auto node = box();
    node->setScale(2);  // covers (100, 100)–(300, 300)
    int calls = 0;
    orv::touchEvent3(node.get(), [&] { ++calls; });
    EXPECT_TRUE(node->isTouchEnabled());

    // x = 290 lies beyond the unscaled edge at 200, so this call counts only if the rectangle is
    // scaled with the node.
    gesture({250, 250}, {290, 110});
    EXPECT_EQ(calls, 1);
    gesture({250, 250}, {310, 250});  // lifted outside
    gesture({90, 150}, {150, 150});   // began outside
    EXPECT_EQ(calls, 1);
}

TEST_F(TouchTest, OwnRectTapRefusesStartsOutsideEvenWhenOffered) {
    // A node that accepts touches beyond its rectangle (as armature areas do) is offered the start,
    // but touchEvent3 keeps to the rectangle and lets the touch go on to the node beneath.
    struct WideNode : stage::Node {
        // Makes the dispatcher offer this node a touch at any point, which leaves the refusal to
        // touchEvent3.
        bool hitTest(stage::Vec2) const override { return true; }
    };
    auto under = box();
    auto wide = std::make_shared<WideNode>();
    // With no position set, the rectangle covers (0, 0)–(10, 10): (150, 150) is outside it and
    // goes on to the box beneath, (5, 5) is inside.
    wide->setContentSize({10, 10});
    scene->addChild(wide);
    int wideCalls = 0, underTaps = 0;
    orv::touchEvent3(wide.get(), [&] { ++wideCalls; });
    orv::touchEvent1(under.get(), [&](const orv::TouchEvent&) { ++underTaps; });
    gesture({150, 150}, {150, 150});
    EXPECT_EQ(wideCalls, 0);
    EXPECT_EQ(underTaps, 1);
    gesture({5, 5}, {5, 5});
    EXPECT_EQ(wideCalls, 1);
}

TEST_F(TouchTest, EventFieldsCarryTheGesture) {
    auto node = box();
    std::vector<orv::TouchEvent> events;
    orv::touchEvent2(node.get(), [&](const orv::TouchEvent& e) {
        events.push_back(e);
        return true;
    });
    gesture({110, 120}, {140, 150}, {{130, 135}});
    ASSERT_EQ(events.size(), 3u);
    // The previous point of an event is the point of the event before it: (110, 120) for the move,
    // x = 130 for the end. The start stays at (110, 120) throughout.
    const auto& moved = events[1];
    EXPECT_EQ(moved.name, "moved");
    EXPECT_FLOAT_EQ(moved.x, 130);
    EXPECT_FLOAT_EQ(moved.prevX, 110);
    EXPECT_FLOAT_EQ(moved.prevY, 120);
    EXPECT_FLOAT_EQ(moved.startY, 120);
    EXPECT_FLOAT_EQ(events[2].prevX, 130);
}

}  // namespace
