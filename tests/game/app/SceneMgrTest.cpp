/*
 * Follows scenes through the scene manager, from being asked for by name to being freed.
 * enterScenes() builds them into existScenes, after loading any files their class declares, and
 * the director shows the first on the next frame, hence the frames(1) after most calls. A scene
 * that is left waits in removeScenes until a delayed pass clears it. To see that moment, tests
 * keep hold of a left scene with a child in it and watch the child count drop to 0.
 */
#include <gtest/gtest.h>

#include "app/elements/AppMgr.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/SceneMgr.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/TransitionScene.hpp"
#include "support/game/GameFixture.hpp"

namespace {

// Stand-in scene classes: "A" and "B" declare nothing, "Pelu" declares the doctor's armature file.
class Plain : public GameScene {
  public:
    explicit Plain(const std::string& name) { setName(name); }
};

// Builds a class entry from a name and a list of armature files. Both functions capture by value,
// because the entry stays in the class list after this call has returned.
SceneClass plainClass(const std::string& name, std::vector<std::string> bones = {}) {
    return {[name](const SceneArgs&) { return std::make_shared<Plain>(name); },
            [bones](const SceneArgs&) { return bones; }, nullptr};
}

class SceneMgrTest : public test::GameFixture {
  protected:
    // Waiting for the title matters: otherwise its own late arrival could replace the scene a test
    // has just entered.
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
        for (auto name : {"A", "B", "C"})
            SceneClasses::add(name, plainClass(name));
        SceneClasses::add("Pelu", plainClass("Pelu", {"pelu.json"}));
        // The title's files load first; then it comes on.
        ASSERT_TRUE(advanceUntil([&] { return target() && target()->getName() == "StartScene"; }, 2.0));
    }
    // Removes the same four names that the set-up added, since the class list outlasts the test.
    void TearDown() override {
        for (auto name : {"A", "B", "C", "Pelu"})
            SceneClasses::remove(name);
        GameFixture::TearDown();
    }
    SceneMgr& mgr() { return app::sceneMgr(); }
    stage::Scene* target() { return stage::Director::instance().getTargetScene(); }
};

}  // namespace

TEST_F(SceneMgrTest, LeftSceneIsFreedOneTransitionPlusFiftyMillisecondsAfterTheReplacement) {
    mgr().enterScenes({{"A", {}, "", std::nullopt, {}}}, false);
    frames(1);
    auto a = mgr().existScenes.front();
    // An empty node as a marker: it goes when the manager clears the scene, even while the test
    // still holds the scene itself.
    a->addChild(stage::Node::create());
    mgr().enterScenes({{"B", {}, "FADEDOWN", 1.0f, {}}}, false);
    frames(1);  // the replacement begins
    EXPECT_TRUE(stage::Director::instance().getRunningScene()->isTransition());
    // The release is due after the 1.0 s of the transition plus 0.05 s, so the scene must be whole
    // at 1.0 and empty at 1.05.
    advance(1.0);
    EXPECT_EQ(target()->getName(), "B");
    EXPECT_EQ(a->getChildrenCount(), 1u) << "still held 1.0 s after the replacement";
    advance(0.05);
    EXPECT_EQ(a->getChildrenCount(), 0u) << "released at 1.05 s";
    EXPECT_TRUE(mgr().removeScenes.empty());
}

// The two defaults are separate: with no time given the transition takes 0.2 s, but the release
// adds nothing to its 0.05 s and so does not wait for the transition to end.
TEST_F(SceneMgrTest, WithoutATimeTheLeftSceneGoesAfterFiftyMillisecondsAndATransitionLastsPointTwo) {
    mgr().enterScenes({{"A", {}, "", std::nullopt, {}}}, false);
    frames(1);
    auto a = mgr().existScenes.front();
    a->addChild(stage::Node::create());
    mgr().enterScenes({{"B", {}, "MOVEINB", std::nullopt, {}}}, false);
    frames(1);
    auto* transition = dynamic_cast<stage::TransitionScene*>(stage::Director::instance().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.2f);
    advance(0.05);
    EXPECT_EQ(a->getChildrenCount(), 0u);
}

// One call builds both scenes but shows only the first. enterNext() then brings on the second, and
// calling it again at the end of the list leaves that one on.
TEST_F(SceneMgrTest, TwoSceneListBuildsBothAndEnterNextShowsTheSecondOnce) {
    mgr().enterScenes({{"A", {}, "", std::nullopt, {}}, {"B", {}, "", std::nullopt, {}}}, false);
    frames(1);
    ASSERT_EQ(mgr().existScenes.size(), 2u);
    EXPECT_TRUE(mgr().isFirstScene());
    EXPECT_EQ(target()->getName(), "A");
    mgr().enterNext();
    frames(1);
    EXPECT_EQ(target()->getName(), "B");
    EXPECT_TRUE(mgr().isLastScene());
    mgr().enterNext();
    frames(1);
    EXPECT_EQ(target()->getName(), "B");
    EXPECT_EQ(mgr().curSceneIndex, 2);
}

// The manager must return at once and build later, so the wait is for existScenes to fill. By then
// the armature has to be registered, as a scene may use it while being built.
TEST_F(SceneMgrTest, DeclaredArmatureFilesLoadInTheBackgroundBeforeTheSceneIsBuilt) {
    mgr().enterScenes({{"Pelu", {}, "", std::nullopt, {}}}, false);
    EXPECT_TRUE(mgr().existScenes.empty()) << "built only when its files are in";
    ASSERT_TRUE(advanceUntil([&] { return !mgr().existScenes.empty(); }, 2.0));
    EXPECT_NE(stage::ArmatureRegistry::instance().getArmatureData("pelu"), nullptr);
    frames(1);
    EXPECT_EQ(target()->getName(), "Pelu");
    // Leaving the scene removes what it declared.
    mgr().enterScenes({{"A", {}, "", std::nullopt, {}}}, false);
    // No frame runs in between, so the armature data goes within the call itself and not with the
    // delayed release.
    EXPECT_EQ(stage::ArmatureRegistry::instance().getArmatureData("pelu"), nullptr);
}

// The guard turns the failure into a report, so it does not end the test. The report count runs on
// across tests, which is why it is compared with its earlier value.
TEST_F(SceneMgrTest, AnUnknownSceneNameIsReportedAndTheRunningSceneStays) {
    int before = stage::errorReportCount();
    stage::runGuarded([&] { mgr().enterScenes({{"NoSuchScene", {}, "", std::nullopt, {}}}, false); });
    EXPECT_EQ(stage::errorReportCount(), before + 1);
    frames(1);
    EXPECT_EQ(target()->getName(), "StartScene");
}

// A and then B are left in quick succession, so both are waiting when C comes on. Cancelling the
// first pass must not lose A: it stays queued, and the single pass that C starts empties the whole
// queue.
TEST_F(SceneMgrTest, ANewEntryCancelsAPendingReleaseAndTheNextPassFreesTheQueue) {
    mgr().enterScenes({{"A", {}, "", std::nullopt, {}}}, false);
    frames(1);
    auto a = mgr().existScenes.front();
    a->addChild(stage::Node::create());
    mgr().enterScenes({{"B", {}, "", std::nullopt, {}}}, false);
    frames(1);
    // Within 0.05 s, B is left again: its pending release pass is cancelled.
    mgr().enterScenes({{"C", {}, "", std::nullopt, {}}}, false);
    frames(1);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    advance(0.05);
    EXPECT_EQ(a->getChildrenCount(), 0u) << "freed by C's release pass";
    EXPECT_TRUE(mgr().removeScenes.empty());
}
