/*
 * Checks the geometry helpers that turn a node's position, anchor, size and scale into a
 * bottom-left corner, a touch test and a bulk removal. Table-driven cases describe a node as plain
 * data, a small builder makes the node, and the helper's answer is compared with numbers worked
 * out by hand. Nodes here are built directly and never put in a running scene, so no frame has to
 * pass before a result is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/common/NodeUtils.hpp"
#include "support/EngineFixture.hpp"

namespace {

// Plain description of one node, so that a case fits on one line; scale and the anchor flag may be
// left out when the defaults of 1 and false fit.
struct Placement {
    stage::Vec2 position, anchor;
    stage::Size size;
    float scaleX = 1, scaleY = 1;
    bool ignoreAnchor = false;
};

// The node comes back without a parent and the caller holds it, so it must stay in a variable
// while a raw pointer from get() is in use.
std::shared_ptr<stage::Node> place(const Placement& p) {
    auto node = stage::Node::create();
    node->setPosition(p.position);
    node->setAnchorPoint(p.anchor);
    node->setContentSize(p.size);
    node->setScale(p.scaleX, p.scaleY);
    node->setIgnoreAnchorPointForPosition(p.ignoreAnchor);
    return node;
}

// The corner is position minus anchor times scaled size. In the second case x is 100 - 0.5 × 200 ×
// 2 = -100 and y is 50 - 0.5 × 100 × 0.5 = 25. A node that ignores its anchor gives its position
// unchanged, whatever its scale.
TEST(NodeUtilsTest, LeftBottomCorner) {
    struct Case {
        Placement node;
        stage::Vec2 expected;
    } cases[] = {
        {{{100, 50}, {0.5f, 0.5f}, {200, 100}}, {0, 0}},
        {{{100, 50}, {0.5f, 0.5f}, {200, 100}, 2, 0.5f}, {-100, 25}},
        {{{100, 50}, {1, 0}, {40, 20}}, {60, 50}},
        {{{100, 50}, {0.5f, 0.5f}, {200, 100}, 2, 2, true}, {100, 50}},  // places itself by the corner
        {{{-10, 5}, {0, 0}, {30, 30}}, {-10, 5}},
    };
    for (const auto& c : cases) {
        auto node = place(c.node);
        stage::Vec2 corner = orv::getNodeLeftBottom(node.get());
        EXPECT_FLOAT_EQ(corner.x, c.expected.x) << c.node.position.x << "," << c.node.scaleX;
        EXPECT_FLOAT_EQ(corner.y, c.expected.y) << c.node.position.x << "," << c.node.scaleX;
    }
    // No node is accepted and answers with the origin.
    EXPECT_EQ(orv::getNodeLeftBottom(nullptr), stage::Vec2(0, 0));
}

// Points on the edge count as inside: (150, 70) and (250, 130) are opposite corners of the first
// rectangle and both hit, while half a point further right misses.
TEST(NodeUtilsTest, CheckInTouchTable) {
    // A parent whose corner is at (50, 20) shifts its child's rectangle by that much.
    auto parent = place({{150, 70}, {0.5f, 0.5f}, {200, 100}});
    struct Case {
        Placement node;
        bool inParent;
        float x, y;
        bool hit;
    } cases[] = {
        // anchor centre, 100 × 60 at (200, 100): spans 150..250 × 70..130
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}}, false, 150, 70, true},
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}}, false, 250, 130, true},
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}}, false, 250.5f, 100, false},
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}}, false, 200, 69, false},
        // scale 2 about the anchor: 100..300 × 40..160
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}, 2, 2}, false, 101, 41, true},
        // ignores its anchor: from its position, unscaled size
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}, 2, 2, true}, false, 300, 160, true},
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}, 2, 2, true}, false, 301, 100, false},
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}, 2, 2, true}, false, 199, 100, false},
        // inside the parent: shifted by (50, 20) to 200..300 × 90..150
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}}, true, 200, 90, true},
        {{{200, 100}, {0.5f, 0.5f}, {100, 60}}, true, 160, 100, false},
    };
    for (const auto& c : cases) {
        auto node = place(c.node);
        if (c.inParent) parent->addChild(node);
        EXPECT_EQ(orv::checkInTouch(node.get(), c.x, c.y), c.hit) << c.x << "," << c.y;
        // Empties the shared parent again before the next case adds its own child.
        if (c.inParent) node->removeFromParent();
    }
}

// The same point is tested throughout, so a changed answer can come only from opacity, visibility
// or the missing node.
TEST(NodeUtilsTest, CheckInTouchNeedsAVisibleOpaqueNode) {
    auto node = place({{0, 0}, {0, 0}, {10, 10}});
    EXPECT_TRUE(orv::checkInTouch(node.get(), 5, 5));
    node->setOpacity(0);
    EXPECT_FALSE(orv::checkInTouch(node.get(), 5, 5));
    // The lowest step above zero makes the node count as opaque again, which leaves visibility as
    // the one reason for the next refusal.
    node->setOpacity(1);
    node->setVisible(false);
    EXPECT_FALSE(orv::checkInTouch(node.get(), 5, 5));
    EXPECT_FALSE(orv::checkInTouch(nullptr, 5, 5));
}

// The list holds a null entry between two nodes, which has to be skipped without stopping the
// second removal.
TEST(NodeUtilsTest, ClearTableSpritesHidesAndRemovesEach) {
    auto layer = stage::Node::create();
    auto keep = stage::Node::create();
    std::vector<std::shared_ptr<stage::Node>> gone{stage::Node::create(), nullptr, stage::Node::create()};
    layer->addChild(gone[0]);
    layer->addChild(keep);
    layer->addChild(gone[2]);
    orv::clearTableSprites(layer.get(), gone);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren()[0], keep);
    // The vector still owns the removed nodes, so their state can be read after the layer has let
    // go of them.
    EXPECT_FALSE(gone[0]->isVisible());
    EXPECT_FALSE(gone[2]->isVisible());
    EXPECT_EQ(gone[0]->getParent(), nullptr);
    EXPECT_TRUE(keep->isVisible());
}

}  // namespace
