// Sequences, spawns, repeats and speed: order, exact time across children, end states, and
// cancelling by stopping, removing or pausing the node.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Node.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

class Containers : public test::EngineFixture {
  protected:
    void TearDown() override {
        // The reporter is global and outlives a test, while the one installed below refers to a
        // local vector of its test. It has to go before the next test can report through it.
        setErrorReporter(nullptr);
        EngineFixture::TearDown();
    }
    Node::Ptr addNode() {
        auto n = Node::create();
        scene->addChild(n);
        return n;
    }
    // The text is captured by value, because the action runs long after the caller's string is
    // gone.
    std::shared_ptr<CallFunc> note(const std::string& what) {
        return callFunc([this, what] { log.push_back(what); });
    }
    // One single frame of the given length, for the tests where several children must fit into one
    // step.
    void step(float dt) { Director::instance().step(dt); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Containers, SequenceRunsInOrderAndItsDurationIsTheSum) {
    auto n = addNode();
    auto seq = sequence({note("a"), delayTime(0.5f), note("b"), moveBy(0.5f, {10, 0}), note("c")});
    // The calls last no time, so only the wait and the move count: 0.5 + 0.5.
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.0f);
    n->runAction(seq);
    frames(1);
    EXPECT_EQ(log, Log{"a"});
    advance(0.5);
    EXPECT_EQ(log, (Log{"a", "b"}));
    // 31 frames have passed and the wait took 30, so the move has had 1/60 s of its 0.5 s, a
    // thirtieth of the way.
    EXPECT_NEAR(n->getPositionX(), 10.0f / 30, 0.01f) << "one frame into the move that follows the wait";
    // Stops at frame 59, one short of the full second, to show that "c" does not come early.
    frames(28);
    EXPECT_EQ(log, (Log{"a", "b"}));
    frames(1);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    EXPECT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Containers, OneLongFrameFiresEveryInstantOnceInOrder) {
    auto n = addNode();
    n->runAction(sequence({delayTime(0.1f), note("1"), delayTime(0.1f), note("2"), note("3"),
                           moveTo(0.1f, {50, 50}), note("4"), moveBy(0.1f, {0, 10}), note("5")}));
    auto rounds = addNode();
    rounds->runAction(repeat(sequence({delayTime(0.1f), note("r")}), 3));
    auto forever = addNode();
    forever->runAction(repeatForever(sequence({delayTime(0.25f), note("f")})));
    step(1.0f);
    // The log is grouped by node, since each action uses up the whole frame before the next gets
    // its turn. The forever round of 0.25 s fits exactly four times into 1 s.
    EXPECT_EQ(log, (Log{"1", "2", "3", "4", "5", "r", "r", "r", "f", "f", "f", "f"}));
    EXPECT_EQ(n->getPosition(), Vec2(50, 60)) << "each child ends exactly before the next starts";
    log.clear();
    // Brings the clock to 1.2 s, just short of the fifth forever round at 1.25 s, which the 0.05 s
    // step then completes.
    step(0.2f);
    EXPECT_TRUE(log.empty()) << "nothing fires twice";
    step(0.05f);
    EXPECT_EQ(log, Log{"f"}) << "the forever round keeps the time left over";
}

TEST_F(Containers, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    auto n = addNode();
    auto both = spawn(
        {moveTo(1, {100, 0}), fadeTo(0.5f, 0), note("now"), sequence({delayTime(0.75f), note("late")})});
    EXPECT_FLOAT_EQ(both->getDuration(), 1);
    n->runAction(both);
    frames(1);
    EXPECT_EQ(log, Log{"now"});
    advance(0.5);
    EXPECT_EQ(n->getOpacity(), 0);
    // 31 of 60 frames: 100 * 31 / 60 is about 51.7. The fade has already ended at 0.5 s without
    // cutting the longer move short.
    EXPECT_NEAR(n->getPositionX(), 51.7f, 0.1f);
    advance(0.5);
    EXPECT_EQ(log, (Log{"now", "late"}));
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Containers, RepeatEndsExactlyAfterItsRounds) {
    auto n = addNode();
    // The turn has no duration, so it must take effect at once and add nothing to the round: 4 *
    // 0.25 s = 1 s.
    auto r = repeat(sequence({moveBy(0.25f, {10, 0}), rotateTo(0, 90), note("round")}), 4);
    EXPECT_FLOAT_EQ(r->getDuration(), 1);
    n->runAction(r);
    advance(0.5);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3f);
    advance(0.5);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(n->getPositionX(), 40);
    EXPECT_EQ(n->getRotation(), 90);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // Another second in which a fifth round would show in the log.
    advance(1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Containers, RepeatForeverNeverEndsAndCarriesLeftoverTime) {
    auto n = addNode();
    std::vector<std::uint64_t> callFrames;
    // 0.125 s rounds do not fit whole 1/60 s frames: without the carry-over every round would
    // take 8 frames and only 7 would fit into one second.
    n->runAction(repeatForever(sequence(
        {delayTime(0.125f), callFunc([&] { callFrames.push_back(Director::instance().getFrameCount()); })})));
    auto first = Director::instance().getFrameCount();
    frames(60);
    // Frame numbers count from the director's start, so they are made relative to the moment the
    // action was run.
    for (auto& f : callFrames)
        f -= first;
    // A round is 7.5 frames, so call k comes on frame 7.5 * k rounded up: 7.5 gives 8, 15 stays,
    // 22.5 gives 23. After 660 frames in all that makes 660 / 7.5 = 88 calls.
    EXPECT_EQ(callFrames, (std::vector<std::uint64_t>{8, 15, 23, 30, 38, 45, 53, 60}));
    frames(600);
    EXPECT_EQ(callFrames.size(), 88u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(Containers, SpeedScalesTimeAndMayChangeWhileRunning) {
    auto n = addNode();
    auto fast = speed(moveBy(2, {100, 0}), 2);
    n->runAction(fast);
    // The inner move lasts 2 s and progresses by real time multiplied by speed: 0.5 s at 2 is 1 s,
    // so x is 50; another 1 s at 0.5 adds 0.5 s, so x is 75. Speed 0 holds it there without ending
    // it.
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 50, 0.01f);
    fast->setSpeed(0.5f);
    advance(1);
    EXPECT_NEAR(n->getPositionX(), 75, 0.01f);
    fast->setSpeed(0);
    advance(1);
    EXPECT_NEAR(n->getPositionX(), 75, 0.01f);
    fast->setSpeed(4);
    // This offers 2 s of inner time where only 0.5 s is left; the excess must not carry the node
    // past 100.
    advance(0.5);
    EXPECT_EQ(n->getPositionX(), 100);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    auto forever = speed(repeatForever(sequence({delayTime(0.1f), note("tick")})), 10);
    n->runAction(forever);
    // At speed 10 this one tenth of a second is 1 s inside, hence ten rounds of 0.1 s.
    advance(0.1);
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(Containers, StoppingByTagOrAllCancelsPendingCalls) {
    auto n = addNode();
    auto tagged = [&](int tag, const std::string& what) {
        auto a = sequence({delayTime(0.5f), note(what)});
        a->setTag(tag);
        return a;
    };
    n->runAction(tagged(1, "one-a"));
    n->runAction(tagged(1, "one-b"));
    n->runAction(tagged(2, "two"));
    n->runAction(tagged(3, "three-a"));
    n->runAction(tagged(3, "three-b"));
    n->runAction(tagged(4, "four"));
    EXPECT_NE(n->getActionByTag(2), nullptr);
    n->stopActionByTag(1);  // only the first with that tag
    n->stopAllActionsByTag(3);
    n->stopAction(n->getActionByTag(4));
    // Left are "one-b", the second with tag 1, and "two".
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(n->getActionByTag(3), nullptr);
    advance(1);
    EXPECT_EQ(log, (Log{"one-b", "two"}));

    n->runAction(sequence({delayTime(0.5f), note("late")}));
    // Half of the wait, so the call is still pending when everything is stopped.
    advance(0.25);
    n->stopAllActions();
    advance(1);
    EXPECT_EQ(log, (Log{"one-b", "two"}));
}

TEST_F(Containers, RemovingTheNodeCancelsItsPendingCalls) {
    auto parent = addNode();
    auto child = Node::create();
    parent->addChild(child);
    child->runAction(sequence({delayTime(0.5f), note("child")}));
    parent->runAction(sequence({delayTime(0.5f), note("parent")}));
    advance(0.25);
    // The removal has to clean up the whole subtree, so the child loses its action too although it
    // was not removed itself.
    parent->removeFromParent();
    scene->addChild(parent);  // back, but its actions were cleaned up with it
    advance(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Containers, RemovalFromInsideItsOwnSequenceStopsTheRest) {
    // The scene holds the only reference: the node dies inside its own callback.
    std::weak_ptr<Node> gone;
    {
        auto n = addNode();
        gone = n;
        // A raw pointer, because a shared one captured here would be held by the node's own
        // action. Node and action would then keep each other alive, and the expiry check could not
        // tell whether the removal released the node.
        Node* raw = n.get();
        n->runAction(sequence({delayTime(0.1f), note("before"), callFunc([raw] { raw->removeFromParent(); }),
                               note("after"), moveBy(1, {5, 5})}));
    }
    std::weak_ptr<Node> selfRemoved;
    {
        auto n = addNode();
        selfRemoved = n;
        auto kid = Node::create();
        n->addChild(kid);
        // Due at 1 s, within the 1.5 s stepped below, so its absence from the log shows that the
        // parent's removal cancelled it.
        kid->runAction(sequence({delayTime(1), note("kid")}));
        n->runAction(sequence({delayTime(0.1f), removeSelf(), note("after self")}));
    }
    auto other = addNode();
    // Comes due after both removals and shows that the manager still steps the remaining nodes.
    other->runAction(sequence({delayTime(0.2f), note("other")}));
    advance(1.5);
    EXPECT_EQ(log, (Log{"before", "other"}));
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(selfRemoved.expired()) << "removeSelf removes with clean-up and releases the node";
}

TEST_F(Containers, PausedNodesHoldTheirActionsAndTimeOffDoesNotCount) {
    auto n = addNode();
    n->runAction(moveTo(1, {100, 0}));
    advance(0.5);
    n->pause();
    advance(2);
    // Two seconds have passed in the pause, and the move is still at its half; after the resume it
    // needs just the other 0.5 s.
    EXPECT_NEAR(n->getPositionX(), 50, 0.01f);
    n->resume();
    advance(0.5);
    EXPECT_EQ(n->getPositionX(), 100);

    // Run while paused, or before the node is on the scene: counts from the resume / entry.
    n->pause();
    n->runAction(sequence({delayTime(0.5f), note("paused")}));
    advance(1);
    n->resume();
    advance(0.4);
    EXPECT_TRUE(log.empty());
    advance(0.1);
    EXPECT_EQ(log, Log{"paused"});
    auto off = Node::create();
    off->runAction(sequence({delayTime(0.5f), note("off")}));
    advance(1);
    scene->addChild(off);
    advance(0.4);
    EXPECT_EQ(log, Log{"paused"});
    advance(0.1);
    EXPECT_EQ(log, (Log{"paused", "off"}));

    // Paused from inside its own sequence: the rest waits for the resume.
    log.clear();
    Node* raw = n.get();
    // The pause must take effect between two children of the same step, before "b", even though
    // "b" needs no time of its own.
    n->runAction(sequence({note("a"), callFunc([raw] { raw->pause(); }), note("b")}));
    advance(1);
    EXPECT_EQ(log, Log{"a"});
    n->resume();
    frames(1);
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(Containers, ACallbackThatThrowsIsReportedOnceAndEverythingElseGoesOn) {
    std::vector<std::string> reports;
    setErrorReporter([&](const std::string& r) { reports.push_back(r); });
    auto n = addNode(), other = addNode();
    int throws = 0;
    // The throwing call counts as done: the sequence goes on with "b" and the move, and does not
    // try the call again in later frames.
    n->runAction(sequence({note("a"), callFunc([&] {
                               ++throws;
                               throw Error("callback failed");
                           }),
                           note("b"), moveBy(0.5f, {10, 0})}));
    n->runAction(sequence({delayTime(0.1f), note("same node")}));
    other->runAction(sequence({delayTime(0.1f), note("other node")}));
    advance(1);
    EXPECT_EQ(throws, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("ERROR: callback failed"), std::string::npos);
    EXPECT_EQ(log, (Log{"a", "b", "same node", "other node"}));
    EXPECT_EQ(n->getPositionX(), 10);
    // Asks the manager and not one node, so an action left behind on either node would be noticed.
    EXPECT_EQ(Director::instance().actionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(Containers, ASequenceRunAgainFromItsOwnCallbackStartsOver) {
    auto n = addNode();
    int calls = 0;
    // The callback needs the sequence that contains it, which does not exist yet, so it gets a
    // shared holder that is filled afterwards. The holder keeps a weak pointer, because a shared
    // one would make the sequence own itself.
    auto again = std::make_shared<std::weak_ptr<Sequence>>();
    auto seq = sequence({delayTime(0.5f), callFunc([&, again] {
                             if (++calls < 3) n->runAction(again->lock());
                         }),
                         moveBy(0.5f, {10, 0})});
    *again = seq;
    n->runAction(seq);
    advance(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getPositionX(), 0) << "the rest of the first run is gone";
    // The calls come at 0.5, 1 and 1.5 s. The third does not run the sequence again, so only then
    // does the move get its 0.5 s, ending at 2 s.
    advance(1);
    EXPECT_EQ(calls, 3);
    advance(0.5);
    EXPECT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Containers, RunningAnActionAgainRestartsIt) {
    auto a = addNode(), b = addNode();
    auto move = moveBy(1, {10, 0});
    a->runAction(move);
    advance(0.5);
    // An action serves one node at a time: running it on b takes it away from a, which stays where
    // it got to, and the time starts again from zero, so b makes the full move.
    b->runAction(move);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    advance(1);
    EXPECT_NEAR(a->getPositionX(), 5, 0.01f);
    EXPECT_EQ(b->getPositionX(), 10);
}
