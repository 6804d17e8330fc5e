// The one-finger touch rules: who is offered a began touch, claiming and swallowing, what the
// claimer receives afterwards, and removal or failure in the middle of a touch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Node.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

using Log = std::vector<std::string>;

class Touches : public test::EngineFixture {
  protected:
    void TearDown() override {
        setErrorReporter(nullptr);
        EngineFixture::TearDown();
    }
    // A touch-enabled node that logs "<name> <phase>" and answers `claims` to a began touch.
    Node::Ptr touchNode(const std::string& name, Rect rect, bool claims = true, Node* parent = nullptr) {
        auto n = Node::create();
        n->setPosition(rect.origin);
        n->setContentSize(rect.size);
        n->setTouchEnabled(true);
        n->setTouchHandler([this, name, claims](const TouchEvent& e) {
            log.push_back(name + " " + e.name());
            return claims;
        });
        (parent ? parent : scene.get())->addChild(n);
        return n;
    }
    TouchDispatcher& touch() { return Director::instance().touchDispatcher(); }
    void tap(Vec2 p) {
        touch().touchBegan(p);
        touch().touchEnded(p);
    }

    Log log;
};

}  // namespace

TEST_F(Touches, TheTopOfTheDrawingOrderIsOfferedFirstAndAClaimSwallows) {
    auto low = touchNode("low", {0, 0, 100, 100});
    auto high = touchNode("high", {0, 0, 100, 100});
    high->setLocalZOrder(5);
    low->setLocalZOrder(5);  // a later arrival at equal z is on top
    tap({50, 50});
    EXPECT_EQ(log, (Log{"low began", "low ended"}));

    log.clear();
    low->setTouchSwallowEnabled(false);  // claims but lets the touch through
    tap({50, 50});
    EXPECT_EQ(log, (Log{"low began", "high began", "low ended", "high ended"}));

    log.clear();
    auto passive = touchNode("passive", {0, 0, 100, 100}, false);
    passive->setLocalZOrder(9);
    low->setTouchSwallowEnabled(true);
    tap({50, 50});
    EXPECT_EQ(log, (Log{"passive began", "low began", "low ended"})) << "no claim, no further events";
}

TEST_F(Touches, ChildrenBelowZeroLieUnderTheirParent) {
    auto parent = touchNode("parent", {0, 0, 200, 200}, false);
    touchNode("under", {0, 0, 100, 100}, false, parent.get())->setLocalZOrder(-1);
    touchNode("over", {0, 0, 100, 100}, false, parent.get());
    auto sibling = touchNode("sibling", {0, 0, 100, 100}, false);
    sibling->setLocalZOrder(-3);
    touch().touchBegan({50, 50});
    EXPECT_EQ(log, (Log{"over began", "parent began", "under began", "sibling began"}));
    auto order = TouchDispatcher::candidatesAt(*scene, {50, 50});
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), parent->getChildren()[1]);
}

TEST_F(Touches, OnlyVisibleEnabledNodesWithAHandlerAndTheirOwnRectangleCount) {
    auto hiddenParent = Node::create();
    scene->addChild(hiddenParent);
    hiddenParent->setVisible(false);
    touchNode("under hidden parent", {0, 0, 100, 100}, true, hiddenParent.get());
    touchNode("hidden", {0, 0, 100, 100})->setVisible(false);
    touchNode("disabled", {0, 0, 100, 100})->setTouchEnabled(false);
    auto noHandler = touchNode("no handler", {0, 0, 100, 100});
    noHandler->setTouchHandler(nullptr);
    // The parent's rectangle does not cover its child's: each is hit on its own.
    auto small = touchNode("small", {0, 0, 10, 10}, false);
    touchNode("child outside", {50, 50, 20, 20}, false, small.get());
    auto bottom = touchNode("bottom", {0, 0, 100, 100}, false);
    bottom->setLocalZOrder(-1);
    touch().touchBegan({55, 55});
    touch().touchCancelled({55, 55});
    EXPECT_EQ(log, (Log{"child outside began", "bottom began"}));

    log.clear();
    touch().touchBegan({10, 10});  // edges count
    EXPECT_EQ(log, (Log{"small began", "bottom began"}));

    // The rectangle turns and scales with the node.
    log.clear();
    auto turned = touchNode("turned", {300, 300, 100, 20}, false);
    turned->setRotation(90);  // clockwise about its lower-left corner: now spans x 300-320, y 200-300
    turned->setScale(1, 1);
    touch().touchBegan({310, 250});
    touch().touchBegan({350, 310});
    EXPECT_EQ(log, Log{"turned began"});

    // Scaled to nothing, itself or through its parent: touchable nowhere, the origin included.
    log.clear();
    touchNode("flat", {0, 0, 100, 100})->setScale(0);
    auto flatParent = Node::create();
    flatParent->setScale(0, 1);
    scene->addChild(flatParent);
    touchNode("in flat parent", {0, 0, 100, 100}, true, flatParent.get());
    touch().touchBegan({1, 1});
    EXPECT_EQ(log, (Log{"small began", "bottom began"}));
}

TEST_F(Touches, TheClaimerGetsMovedAndEndedAndEndingOutsideIsCancelled) {
    std::vector<TouchEvent> events;
    auto n = Node::create();
    n->setPosition(100, 100);
    n->setContentSize({50, 50});
    n->setTouchEnabled(true);
    n->setTouchHandler([&](const TouchEvent& e) {
        events.push_back(e);
        return true;
    });
    scene->addChild(n);
    touch().touchBegan({110, 110});
    touch().touchMoved({120, 130});
    touch().touchMoved({300, 300});  // outside: still the claimer's
    touch().touchEnded({300, 300});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].phase, TouchPhase::Moved);
    EXPECT_EQ(events[2].point, Vec2(300, 300));
    EXPECT_EQ(events[2].prev, Vec2(120, 130));
    EXPECT_EQ(events[2].start, Vec2(110, 110));
    EXPECT_EQ(events[3].phase, TouchPhase::Cancelled);
    EXPECT_FALSE(touch().isTouchActive());

    events.clear();
    touch().touchBegan({110, 110});
    touch().touchMoved({300, 300});
    touch().touchEnded({140, 140});  // back inside
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].phase, TouchPhase::Ended);

    // A new began while one is active ends the old one as cancelled.
    events.clear();
    touch().touchBegan({110, 110});
    touch().touchBegan({120, 120});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].phase, TouchPhase::Cancelled);
    EXPECT_EQ(events[2].phase, TouchPhase::Began);
    touch().touchEnded({120, 120});
    // A claimer scaled to nothing has no inside left.
    events.clear();
    touch().touchBegan({110, 110});
    n->setScale(0);
    touch().touchEnded({10, 10});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].phase, TouchPhase::Cancelled);
    n->setScale(1);
    // Nothing claimed: moves and ends go nowhere.
    events.clear();
    touch().touchBegan({10, 10});
    touch().touchMoved({120, 120});
    touch().touchEnded({120, 120});
    EXPECT_TRUE(events.empty());
}

TEST_F(Touches, NodesRemovedDuringATouchStopReceivingIt) {
    auto top = touchNode("top", {0, 0, 100, 100}, false);
    top->setLocalZOrder(1);
    auto lower = touchNode("lower", {0, 0, 100, 100});
    // The top one removes the lower one before it is offered the touch.
    top->setTouchHandler([&](const TouchEvent& e) {
        log.push_back(std::string("top ") + e.name());
        lower->removeFromParent();
        return false;
    });
    touch().touchBegan({50, 50});
    touch().touchEnded({50, 50});
    EXPECT_EQ(log, Log{"top began"});

    // The claimer is removed (and released) by its own moved handler.
    log.clear();
    std::weak_ptr<Node> weak;
    {
        auto n = Node::create();
        weak = n;
        n->setContentSize({500, 500});
        n->setTouchEnabled(true);
        n->setLocalZOrder(2);
        Node* raw = n.get();
        n->setTouchHandler([this, raw](const TouchEvent& e) {
            log.push_back(std::string("claimer ") + e.name());
            if (e.phase == TouchPhase::Moved) raw->removeFromParent();
            return true;
        });
        scene->addChild(n);
    }
    touch().touchBegan({50, 50});
    touch().touchMoved({60, 60});
    touch().touchMoved({70, 70});
    touch().touchEnded({70, 70});
    EXPECT_EQ(log, (Log{"claimer began", "claimer moved"}));
    EXPECT_TRUE(weak.expired());

    // Removed without clean-up and kept alive: not running, so no events either.
    log.clear();
    auto kept = touchNode("kept", {0, 0, 100, 100});
    kept->setLocalZOrder(3);
    touch().touchBegan({50, 50});
    kept->removeFromParent(false);
    touch().touchMoved({60, 60});
    touch().touchEnded({60, 60});
    EXPECT_EQ(log, Log{"kept began"});
}

TEST_F(Touches, AHandlerThatThrowsIsReportedAndTheTouchGoesOn) {
    std::vector<std::string> reports;
    setErrorReporter([&](const std::string& r) { reports.push_back(r); });
    auto lower = touchNode("lower", {0, 0, 100, 100});
    auto top = Node::create();
    top->setContentSize({100, 100});
    top->setTouchEnabled(true);
    top->setLocalZOrder(1);
    top->setTouchHandler([](const TouchEvent& e) -> bool {
        if (e.phase == TouchPhase::Began) throw Error("touch failed");
        return true;
    });
    scene->addChild(top);
    tap({50, 50});
    EXPECT_EQ(log, (Log{"lower began", "lower ended"})) << "a began that fails claims nothing";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("ERROR: touch failed"), std::string::npos);

    // A claimer that fails on moved still gets its end; the next touch works.
    log.clear();
    top->removeFromParent();
    lower->setTouchHandler([&](const TouchEvent& e) {
        log.push_back(std::string("lower ") + e.name());
        if (e.phase == TouchPhase::Moved) throw Error("moved failed");
        return true;
    });
    touch().touchBegan({50, 50});
    touch().touchMoved({55, 55});
    touch().touchEnded({55, 55});
    tap({50, 50});
    EXPECT_EQ(log, (Log{"lower began", "lower moved", "lower ended", "lower began", "lower ended"}));
    EXPECT_EQ(reports.size(), 2u);
}
