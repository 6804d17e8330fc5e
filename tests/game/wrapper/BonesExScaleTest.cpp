/*
 * Checks the two scales a figure has: the design scale that game code sets and reads, and the
 * engine scale it is drawn at, which is the design scale times 0.75 for this armature. The
 * underscored getters read the engine scale, while scale actions write it directly, so the same
 * number means different sizes on the two routes. Flips live in the sign of the x scale. Expected
 * sizes come from the toy's 130 × 60 rest pose.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FigureFixture.hpp"
#include "app/common/ActionBuilder.hpp"
#include "app/common/Presets.hpp"
#include "app/elements/BonesEx.hpp"
#include "engine/actions/IntervalActions.hpp"

namespace {

class BonesExScaleTest : public figure_test::FigureFixture {
  protected:
    BonesEx::Ptr addToy() {
        auto toy = orv::armature("toy");
        scene->addChild(toy);
        return toy;
    }
};

TEST_F(BonesExScaleTest, DesignScaleIsEngineScaleOverTheArtScale) {
    auto toy = addToy();
    EXPECT_EQ(toy->getPlayName(), "");
    EXPECT_EQ(toy->getTouchNode(), nullptr);
    EXPECT_FLOAT_EQ(toy->getScale(), 1);
    // A design scale of 1 is drawn at the art scale, 0.75; below, 0.6 becomes 0.6 × 0.75 = 0.45.
    EXPECT_FLOAT_EQ(toy->_getScale(), 0.75f);

    toy->setScale(0.6f);
    EXPECT_FLOAT_EQ(toy->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(toy->_getScaleX(), 0.45f);
    EXPECT_FLOAT_EQ(toy->_getScaleY(), 0.45f);

    toy->setScaleX(2);
    toy->setScaleY(0.4f);
    EXPECT_FLOAT_EQ(toy->_getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(toy->_getScaleY(), 0.3f);
    EXPECT_FLOAT_EQ(toy->getScaleX(), 2);
    EXPECT_FLOAT_EQ(toy->getScaleY(), 0.4f);
    // The drawn size in the parent's points, from the 130 × 60 pose.
    EXPECT_FLOAT_EQ(toy->getContentSize().width, 195);
    // The width is 130 × 1.5 = 195 and the height 60 × 0.3 = 18. The underscored getter next to it
    // stays at the unscaled pose.
    EXPECT_FLOAT_EQ(toy->getContentSize().height, 18);
    EXPECT_EQ(toy->_getContentSize(), stage::Size(130, 60));
}

TEST_F(BonesExScaleTest, FlippingKeepsTheSizeAndSetScaleUnflips) {
    auto toy = addToy();
    toy->setScale(0.6f);
    toy->setFlippedX(true);
    EXPECT_FLOAT_EQ(toy->getScaleX(), -0.6f);
    EXPECT_FLOAT_EQ(toy->getScaleY(), 0.6f);
    // The size uses the magnitude of the scale, so a flip must not turn the width negative.
    EXPECT_FLOAT_EQ(toy->getContentSize().width, 130 * 0.45f);
    EXPECT_FLOAT_EQ(toy->getContentSize().height, 60 * 0.45f);

    // setFlippedX sets a state, so repeating it changes nothing, whereas flipX toggles on each
    // call.
    toy->setFlippedX(true);
    EXPECT_FLOAT_EQ(toy->getScaleX(), -0.6f);
    toy->flipX();
    EXPECT_FLOAT_EQ(toy->getScaleX(), 0.6f);
    toy->flipX();
    toy->flipX();
    EXPECT_FLOAT_EQ(toy->getScaleX(), 0.6f);
    toy->setFlippedX(true);
    toy->setFlippedX(false);
    EXPECT_FLOAT_EQ(toy->getScaleX(), 0.6f);

    toy->setFlippedX(true);
    // A single-value setScale writes a positive scale to both axes, so a flip has to be applied
    // after it to survive.
    toy->setScale(0.6f);
    EXPECT_FLOAT_EQ(toy->getScaleX(), 0.6f);
}

TEST_F(BonesExScaleTest, TimedScaleActionsSetTheEngineScale) {
    auto toy = addToy();
    toy->setScale(0.2f);
    toy->runAction(stage::scaleTo(0.4f, 0.6f));
    advance(0.5);
    EXPECT_FLOAT_EQ(toy->_getScale(), 0.6f);
    // The action's target is an engine scale, so the figure reports 0.6 / 0.75 = 0.8 and not 0.6.
    EXPECT_FLOAT_EQ(toy->getScale(), 0.8f);
    // A scale-to with one value also clears a flip.
    toy->setFlippedX(true);
    toy->runAction(stage::scaleTo(0.1f, 0.6f));
    advance(0.2);
    EXPECT_FLOAT_EQ(toy->getScaleX(), 0.8f);
}

// Every way the game's code gives a figure a scale lands on one pair of values: what the engine
// draws and what the figure reports. Built at 0.6 it is drawn at 0.45 and reports 0.6; built at
// 0.2 and scaled to 0.6 by an action it is drawn at 0.6 and reports 0.8; the presets' pops and
// shakes come back to where they started.
TEST_F(BonesExScaleTest, EveryWayOfScalingAFigureDrawsAndReportsOneScale) {
    // One way of scaling and the pair it must end on: drawn is the engine scale, reported the
    // design scale.
    struct Row {
        const char* how;
        // Lambdas taking a Node& fit here too, since a figure converts to its base. Those rows
        // show that a call through the base still applies the art scale.
        std::function<void(BonesEx&)> scale;
        float drawn, reported;
    };
    const Row rows[] = {
        {"set through the figure", [](BonesEx& f) { f.setScale(0.6f); }, 0.45f, 0.6f},
        {"set through a node pointer", [](stage::Node& n) { n.setScale(0.6f); }, 0.45f, 0.6f},
        {"set on both axes through a node pointer", [](stage::Node& n) { n.setScale(0.6f, 0.6f); }, 0.45f,
         0.6f},
        {"a scale-to action",
         [](BonesEx& f) {
             // Starting from 0.2, drawn at 0.15, shows that the end value is the action's target
             // and does not depend on the start.
             f.setScale(0.2f);
             f.runAction(stage::scaleTo(0.3f, 0.6f));
         },
         0.6f, 0.8f},
        {"the toolkit's scale-to",
         [](BonesEx& f) {
             f.setScale(0.2f);
             orv::scaleTo(&f, {.time = 0.3f, .scale = 0.6f});
         },
         0.6f, 0.8f},
        {"a pop-out from 0.6",
         [](BonesEx& f) {
             // The pop and the shake are relative to the current scale, so these rows check that
             // they return to the 0.45 drawn before.
             f.setScale(0.6f);
             orv::popout(&f, 0.1f);
         },
         0.45f, 0.6f},
        {"a shake from 0.6",
         [](BonesEx& f) {
             f.setScale(0.6f);
             orv::touchShake1(&f);
         },
         0.45f, 0.6f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        auto toy = addToy();
        row.scale(*toy);
        // One second outlasts the 0.3 s actions, so the values are read after they have ended.
        advance(1);
        EXPECT_FLOAT_EQ(toy->_getScaleX(), row.drawn);
        EXPECT_FLOAT_EQ(toy->_getScaleY(), row.drawn);
        EXPECT_FLOAT_EQ(toy->getScale(), row.reported);
        EXPECT_FLOAT_EQ(toy->getContentSize().width, 130 * row.drawn);
        // The getters are repeated through a const base reference, so the figure's own versions
        // must be reached by virtual dispatch.
        const stage::Node& asNode = *toy;
        EXPECT_FLOAT_EQ(asNode.getScale(), row.reported) << "whatever pointer holds the figure";
        EXPECT_FLOAT_EQ(asNode.getScaleY(), row.reported);
        EXPECT_FLOAT_EQ(asNode.getContentSize().width, 130 * row.drawn);
        EXPECT_FLOAT_EQ(asNode.getNodeScaleX(), row.drawn);
        toy->removeFromParent();
    }
}

}  // namespace
