/*
 * Checks how nodes place, colour, order and time themselves, by building small trees and reading
 * results back through the public getters. The transform, appearance and order tests use detached
 * nodes, because those results need no running scene. The lifecycle tests attach nodes to the
 * fixture's scene and move the clock with `advance`, since timers count down only while their node
 * is part of that scene. In those tests, whether a removal cleans up decides what is left when the
 * node is added again.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

// Compares with a tolerance, because rotated and scaled points carry rounding error that exact
// equality would reject.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

}  // namespace

TEST(NodeTransform, AnchorScaleRotationTable) {
    struct Case {
        Vec2 anchor;
        bool ignoreAnchor;
        float scale, rotation;
        Vec2 local, expectedWorld;
    };
    // A 100 × 50 node at (200, 100).
    const Case cases[] = {
        {{0, 0}, false, 1, 0, {0, 0}, {200, 100}},
        {{0.5f, 0.5f}, false, 1, 0, {0, 0}, {150, 75}},
        {{0.5f, 0.5f}, false, 2, 0, {0, 0}, {100, 50}},
        {{0.5f, 0.5f}, true, 1, 0, {0, 0}, {200, 100}},
        // 90° clockwise about the centre: the lower-left corner goes to the upper-left.
        {{0.5f, 0.5f}, false, 1, 90, {0, 0}, {175, 150}},
        {{0, 0}, false, 1, 90, {10, 0}, {200, 90}},
    };
    // With the anchor at the centre and scale 2, the anchor is local (50, 25) and sits at (200,
    // 100), so the local origin lands at 200 - 2 × 50 = 100 and 100 - 2 × 25 = 50. Turned by 90°
    // instead, the offset (-50, -25) becomes (-25, 50), giving (175, 150).
    for (const auto& c : cases) {
        auto n = Node::create();
        n->setContentSize({100, 50});
        n->setPosition(200, 100);
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScale(c.scale);
        n->setRotation(c.rotation);
        expectNear(n->convertToWorldSpace(c.local), c.expectedWorld);
        // The same pair is run backwards, so the inverse must undo anchor, scale and rotation
        // together.
        expectNear(n->convertToNodeSpace(c.expectedWorld), c.local);
    }
}

TEST(NodeTransform, NestedTransformsAndBoundingBoxes) {
    auto parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    auto child = Node::create();
    child->setContentSize({10, 20});
    child->setPosition(5, 5);
    parent->addChild(child);
    expectNear(child->convertToWorldSpace({0, 0}), {110, 110});
    // The plain bounding box is in the parent's space, so the parent's scale of 2 is absent; the
    // cascade box below is in world space, where the height is 2 × 20 = 40.
    EXPECT_EQ(child->getBoundingBox(), Rect(5, 5, 10, 20));
    Rect world = child->getCascadeBoundingBox();
    EXPECT_NEAR(world.getMinX(), 110, 1e-3);
    EXPECT_NEAR(world.size.height, 40, 1e-3);

    auto hidden = Node::create();
    hidden->setContentSize({500, 500});
    hidden->setVisible(false);
    parent->addChild(hidden);
    // The parent has no size of its own, so the width is the first child's 2 × 10. Counting the
    // hidden child would give 1000.
    Rect cascade = parent->getCascadeBoundingBox();
    EXPECT_NEAR(cascade.size.width, 20, 1e-3) << "invisible descendants are not part of what is drawn";
}

TEST(NodeAppearance, CascadeOpacityAndColour) {
    auto root = Node::create();
    auto mid = Node::create();
    auto leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setOpacity(128);
    mid->setOpacity(128);
    leaf->setOpacity(255);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255) << "no cascade unless asked";
    // Switching the flag on must reach a leaf attached earlier. Root still does not cascade, so
    // its 128 stays out of the product until the next switch, when 128 × 128 / 255 gives 64.
    mid->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);
    root->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    mid->setColor({255, 0, 128});
    mid->setCascadeColorEnabled(true);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST(NodeTree, DrawingOrderIsZThenArrival) {
    auto root = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
    root->addChild(a, 1);
    root->addChild(b, 0);
    root->addChild(c, 1);
    root->addChild(d, -1);
    auto order = root->sortedChildren();
    EXPECT_EQ(order, (std::vector<Node::Ptr>{d, b, a, c}));
    // The value is the one `a` already has, yet it moves behind `c`; a shortcut for unchanged
    // values would break this order.
    a->setLocalZOrder(1);  // a z change counts as a new arrival
    order = root->sortedChildren();
    EXPECT_EQ(order, (std::vector<Node::Ptr>{d, b, c, a}));
}

class NodeLifecycle : public test::EngineFixture {};

TEST_F(NodeLifecycle, RemovalWithCleanupCancelsActionsTimersAndHandlers) {
    auto n = Node::create();
    scene->addChild(n);
    EXPECT_TRUE(n->isRunning());
    int fired = 0;
    n->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
    n->setTouchHandler([](const TouchEvent&) { return true; });
    n->removeFromParent();
    EXPECT_FALSE(n->isRunning());
    EXPECT_FALSE(n->hasTouchHandler());
    // Adding the node back is what gives the check its force: off the scene the timer would stay
    // silent anyway. One second is well past the 0.5 s delay, so zero calls means it was
    // cancelled.
    scene->addChild(n);
    advance(1);
    EXPECT_EQ(fired, 0);
}

TEST_F(NodeLifecycle, RemovalWithoutCleanupKeepsTimersForLater) {
    auto n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
    n->removeFromParent(false);
    advance(1);
    EXPECT_EQ(fired, 0) << "timers wait while the node is off the running scene";
    scene->addChild(n);
    advance(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeLifecycle, ChildListChangesInsideCallbacksAreSafe) {
    auto parent = Node::create();
    scene->addChild(parent);
    std::vector<Node::Ptr> kids;
    for (int i = 0; i < 5; ++i) {
        // The vector keeps the children alive after the parent drops them. Their timers fall due
        // together, so the first callback removes siblings whose timers are due in the same pass.
        kids.push_back(Node::create());
        parent->addChild(kids.back());
    }
    // Each child's timer removes its parent's whole family, including itself.
    for (auto& k : kids)
        k->scheduleOnce([p = parent.get()](float) { p->removeAllChildren(); }, 0.1f, "clear");
    advance(0.2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_GE(Node::liveCount(), 1);
}
