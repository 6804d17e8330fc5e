// The treatment base: the stage coming in, presenting and dragging tools, the win into the lobby's
// celebration, the back button and the clean-up.
#include "app/common/Presets.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/TripConfig.hpp"
#include "app/effects/HandTip.hpp"
#include "app/treatments/Eye.hpp"
#include "app/treatments/Trip.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;

// Tests reach a treatment in two ways: through a whole game made by startTreatment, or through
// bareBase and then present, which hand one sprite tool to a DemoBase with counting callbacks.
// Times given to advanceTo count from the start of the treatment, so most expectations sit just
// before or just after a due moment, with EPS as the margin.
class Base : public TreatmentFixture {
  protected:
    // A bare base for patient 1 in the lobby, with a sprite tool placed off the right edge the way
    // the games place theirs, and the callbacks it reports to.
    DemoBase& bareBase() {
        // A real game goes in first and the bare base is stacked one layer above it, so the base
        // under test has a running lobby around it and lies on top.
        startTreatment<Trip>(1);
        base = std::make_shared<DemoBase>(lobby(), 1);
        lobby().addChild(base, SelScene::CURE_Z + 1);
        tool = orv::sprite(trip::woundplastConfig[0].picture);
        tool->setScale(0.8f);
        tool->setPosition(W() + tool->getContentSize().width, cy() - 100);
        base->node->addChild(tool, 2);
        // Restarts the clock here, so that advanceTo(0.5) in a test means half a second after the
        // bare base came in, not after the Trip game did.
        t0 = now();
        return *base;
    }
    // Call bareBase first, as both base and tool must exist. Without a ready point the base works
    // out the resting place itself; tests that need round coordinates pass their own.
    void present(std::optional<stage::Vec2> ready = std::nullopt) {
        base->moveTool(
            tool.get(), 0.8f, [this](const orv::TouchEvent&) { ++ended; },
            [this](const orv::TouchEvent&, stage::Node* moved) {
                ++movedCount;
                movedTool = moved;
                // Runs inside the move callback, after the base has put the tool under the finger,
                // so this position is the one that remains.
                if (snapAway) moved->setPosition(100, 100);  // a game that takes the tool from the finger
            },
            [this](const orv::TouchEvent&) { ++began; }, ready);
    }

    DemoBase::Ptr base;
    orv::SpriteWrapper::Ptr tool;
    int began = 0, ended = 0, movedCount = 0;
    stage::Node* movedTool = nullptr;
    bool snapAway = false;
};

}  // namespace

TEST_F(Base, TheBackgroundSlidesInForASecondThenThePatientLayerFadesInWithThePatient) {
    struct Row {
        int patient;
        bool hasPatient;
    };
    for (Row row : {Row{1, false}, Row{2, true}, Row{3, true}}) {
        SCOPED_TRACE("patient " + std::to_string(row.patient));
        // Both arms are cast to DemoBase so that the conditional has one type. Each pass starts a
        // new treatment and a new clock.
        DemoBase& game = row.patient == 1 ? static_cast<DemoBase&>(startTreatment<Trip>(1))
                                          : static_cast<DemoBase&>(startTreatment<DemoBase>(row.patient));
        const auto& config = treatment::demoRow(row.patient);
        EXPECT_EQ(game.getParent(), &lobby());
        EXPECT_EQ(game.getLocalZOrder(), SelScene::CURE_Z);
        EXPECT_GT(game.bg->getPositionX(), W()) << "starts off the right edge";
        EXPECT_EQ(game.backBtn->getPosition(), stage::Vec2(0.06f * W(), 0.91f * 640));
        EXPECT_FLOAT_EQ(game.backBtn->getScale(), 0.55f);
        EXPECT_EQ(game.backBtn->getLocalZOrder(), 99);
        EXPECT_TRUE(game.node->isVisible());
        // The layer is hidden by opacity while its visible flag stays set, so both are checked.
        EXPECT_EQ(game.node->getOpacity(), 0);
        ASSERT_EQ(game.animal != nullptr, row.hasPatient);
        if (game.animal) {
            EXPECT_EQ(game.animal->getParent(), game.node.get());
            EXPECT_EQ(game.animal->getPosition(), stage::Vec2(cx(), cy() + config.y));
            EXPECT_FLOAT_EQ(game.animal->getScale(), config.scale);
            EXPECT_EQ(game.animal->getPlayName(), config.sickIdle);
        }
        advanceTo(1 + EPS);
        EXPECT_EQ(game.bg->getPosition(), stage::Vec2(cx(), cy()));
        // The fade takes the half second from 1 to 1.5, so 30 of 255 allows about 0.06 s of it to
        // have run by now.
        EXPECT_LT(game.node->getOpacity(), 30) << "the layer waits until the background is in";
        advanceTo(1.5 + EPS);
        EXPECT_EQ(game.node->getOpacity(), 255);
    }
}

TEST_F(Base, APresentedToolSlidesInAndCanBeGrabbedOnlyAfterItsWaitThenPulses) {
    bareBase();
    present();
    // The default resting place leaves the tool's scaled width plus 20 points to the right edge: a
    // tool 100 points wide would stop at W() - 100.
    const stage::Vec2 ready(W() - tool->getContentSize().width * 0.8f - 20, cy() - 100);
    advanceTo(0.5 + EPS);
    EXPECT_EQ(tool->getPosition(), ready);
    // The slide ends at 0.5 s but touch opens at 0.7 s, so this tap hits the tool at its final
    // place and must still be ignored.
    tap(ready);
    EXPECT_EQ(began, 0) << "not during the slide and the wait";
    advanceTo(0.7 + EPS);
    float lo = 10, hi = 0;
    // The extremes are sampled frame by frame, so the loop has to span a whole pulse; lo and hi
    // start outside the range of possible scales.
    for (int i = 0; i < 100; ++i, frames(1)) {
        lo = std::min(lo, tool->getScale());
        hi = std::max(hi, tool->getScale());
    }
    EXPECT_NEAR(lo, 0.8f, 0.01f);
    EXPECT_NEAR(hi, 0.95f, 0.01f) << "pulses by 0.15 around its scale";
    down(ready);
    EXPECT_EQ(began, 1);
    // The grab can come at any point of the pulse, between 0.8 and 0.95, so an exact match shows
    // that the scale was reset and not merely near.
    EXPECT_FLOAT_EQ(tool->getScale(), 0.8f) << "the grab sets exactly its scale";
    // bareBase added the tool at 2; a held tool has to be drawn above its neighbours on the layer.
    EXPECT_EQ(tool->getLocalZOrder(), 20);
    frames(30);
    EXPECT_FLOAT_EQ(tool->getScale(), 0.8f) << "and stops the pulse";
    moveFinger({400, 300});
    EXPECT_EQ(tool->getPosition(), stage::Vec2(400, 300));
    EXPECT_EQ(movedTool, tool.get());
    up({400, 300});
    EXPECT_EQ(ended, 1);

    // Picked up again where it was left.
    down({400, 300});
    // The second grab finds the tool where the first release left it, which shows that letting go
    // does not send it home.
    EXPECT_EQ(began, 2);
    EXPECT_EQ(tool->getPosition(), stage::Vec2(400, 300));
    up({400, 300});
    EXPECT_EQ(ended, 2);
}

TEST_F(Base, AReleaseOutsideTheToolCallsNothingAndTheBaseNeverSendsAToolBackItself) {
    bareBase();
    present(stage::Vec2(700, 300));
    advanceTo(0.8);
    snapAway = true;
    down({700, 300});
    // The tool follows the finger to (650, 300) and the callback then throws it to (100, 100), so
    // the finger is lifted over empty space.
    moveFinger({650, 300});
    EXPECT_EQ(tool->getPosition(), stage::Vec2(100, 100));
    up({650, 300});
    EXPECT_EQ(ended, 0) << "released off the tool: cancelled";
    // Two seconds leave room for any return flight to show itself before the position is compared
    // again.
    advance(2);
    EXPECT_EQ(tool->getPosition(), stage::Vec2(100, 100));
}

TEST_F(Base, AToolThatFadesOutTakesNoTouchSoItsFadeAndTheStepAfterItAlwaysFinish) {
    bareBase();
    present(stage::Vec2(700, 300));
    advanceTo(0.8);
    bool after = false;
    orv::fadeOut2(tool.get(), 0.5f, [&] { after = true; });
    advance(0.2);
    // A grab stops the pulse, as the test above shows. Were it to stop this fade as well, the
    // callback passed to fadeOut2 would not come and a game waiting for it would hang.
    tap({700, 300});
    EXPECT_EQ(began, 0) << "a fading tool is not grabbed";
    advance(0.4);
    EXPECT_TRUE(after);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(tool->getDisplayedOpacity(), 0);
}

TEST_F(Base, EightSecondsWithoutATouchBringTheHintHandToThePresentedToolUntilTheNextTouch) {
    // Looks at direct children of the base alone. A hint that a game puts on base->node is
    // therefore not counted, and the test below relies on that to tell the two hands apart.
    auto hints = [this] {
        std::vector<HandTip*> found;
        for (const auto& child : base->getChildren())
            if (auto* hint = dynamic_cast<HandTip*>(child.get())) found.push_back(hint);
        return found;
    };
    bareBase();
    present(stage::Vec2(700, 300));
    // Waiting begins when the tool can be grabbed, at 0.7 s, not when it is presented: the hand is
    // due at 8.7 s, and the checks stand at 8.6 and 8.8 s.
    advanceTo(0.7 + 8 - 0.1);
    EXPECT_TRUE(hints().empty()) << "not before 8 s of waiting";
    advance(0.2);
    ASSERT_EQ(hints().size(), 1u);
    EXPECT_EQ(hints()[0]->config, std::vector<stage::Vec2>{stage::Vec2(700, 300)}) << "at the tool";
    // Longer than another full 8 s wait, so a second hand would have appeared by now if the count
    // went on beside the first.
    advance(13);
    EXPECT_EQ(hints().size(), 1u) << "it goes on tapping, one hand";
    tap({100, 500});  // any touch
    advance(0.5);
    EXPECT_TRUE(hints().empty());
    // 0.5 + 7.3 makes 7.8 s since the touch, still short of 8; the next half second takes it to
    // 8.3 s.
    advance(7.3);
    EXPECT_TRUE(hints().empty()) << "the count starts again from the touch";
    advance(0.5);
    EXPECT_EQ(hints().size(), 1u);

    // A hint of the game's own is up: none of the base's.
    tap({100, 500});
    auto own = HandTip::create({{300, 300}});
    base->node->addChild(own);
    advance(10);
    EXPECT_EQ(hints().size(), 1u) << "one built for later and not started is no hint";
    tap({100, 500});
    // Starting its finger sequence is what turns the game's hand into a hint that holds the base's
    // back; being on the layer was not enough.
    own->fingerSeqAct();
    advance(10);
    EXPECT_TRUE(hints().empty());
    own->removeFromParent();
    // The idle count kept running behind the game's own hint and is already past 8 s, so the
    // base's hand comes almost at once instead of after a new wait.
    advance(0.1);
    EXPECT_EQ(hints().size(), 1u) << "8 s idle and no other hint";

    // A tool that takes no touch does not wait for the child.
    tap({100, 500});
    tool->setTouchEnabled(false);
    advance(10);
    EXPECT_TRUE(hints().empty());
}

TEST_F(Base, ToolsFlyBackAtSixHundredPointsASecond) {
    bareBase();
    tool->setPosition(100, 100);
    // Called directly, with no finger involved. The way is 300 across and 400 up, so 500 points
    // long, and takes 500 / 600 = 0.833 s.
    base->toucheventEnd(tool.get(), {100, 100}, {400, 500});  // 500 points
    advanceTo(0.8);
    // At 0.8 s the tool has covered 480 points and has 20 left; the bounds of 5 and 25 catch both
    // a wrong speed and an early arrival.
    EXPECT_LT(tool->getPosition().distance({400, 500}), 25);
    EXPECT_GT(tool->getPosition().distance({400, 500}), 5);
    advanceTo(5.0 / 6 + EPS);
    EXPECT_EQ(tool->getPosition(), stage::Vec2(400, 500));
}

TEST_F(Base, AnArmatureToolIsTouchedThroughItsFigureAreaAndPulsesAroundItsEngineScaleLessPointTwo) {
    Eye& eye = startTreatment<Eye>(2);
    advanceTo(1 + EPS);
    ASSERT_TRUE(eye.eyedrops->getTouchNode());
    const float width = eye.eyedrops->getContentSize().width;
    const stage::Vec2 ready(W() - width * 0.7f - 20, cy() - 100);
    advanceTo(1.5 + EPS);
    EXPECT_EQ(eye.eyedrops->getPosition(), ready);
    // As with a sprite tool, arriving and becoming touchable are 0.2 s apart, but here the switch
    // is on the separate touch node and not on the tool.
    EXPECT_FALSE(eye.eyedrops->getTouchNode()->isTouchEnabled());
    advanceTo(1.7 + EPS);
    EXPECT_TRUE(eye.eyedrops->getTouchNode()->isTouchEnabled());
    float lo = 10, hi = 0;
    for (int i = 0; i < 100; ++i, frames(1)) {
        // _getScale reads the engine's scale, which is 0.2 below the design scale that getScale
        // reports: 0.7 becomes 0.5, and the pulse adds 0.15 to reach 0.65.
        lo = std::min(lo, eye.eyedrops->_getScale());
        hi = std::max(hi, eye.eyedrops->_getScale());
    }
    EXPECT_NEAR(lo, 0.5f, 0.01f);
    EXPECT_NEAR(hi, 0.65f, 0.01f);
    // The finger goes to the centre of the touch node, since that node and not the armature's own
    // position decides what is hit.
    down(centre(*eye.eyedrops->getTouchNode()));
    EXPECT_FLOAT_EQ(eye.eyedrops->getScale(), 0.7f) << "design scale, through the wrapper";
    up(eye.eyedrops->getPosition());
}

TEST_F(Base, TheWinSmilesAtOnceAndThreeSecondsLaterHidesTheBannerCelebratesFadesAndEmpties) {
    struct Row {
        int patient;
        const char* smile;
        int winSoundPlays;  // patients 2 and 3 thank with the lobby's own clip: it starts once
    };
    for (Row row : {Row{1, "", 1}, Row{2, "smile", 1}}) {
        SCOPED_TRACE("patient " + std::to_string(row.patient));
        DemoBase& game = row.patient == 1 ? static_cast<DemoBase&>(startTreatment<Trip>(1))
                                          : static_cast<DemoBase&>(startTreatment<Eye>(2));
        advanceTo(2);
        const double won = elapsed();
        game.showWin();
        // Patient 1 has no animal, so its row must skip this check, which would otherwise go
        // through a null pointer.
        if (*row.smile) {
            EXPECT_EQ(game.animal->getPlayName(), row.smile);
        }
        // Checks on both sides of the 3 s mark prove that nothing starts early and that the host
        // call, the celebration and the hidden button come together.
        advanceTo(won + 3 - EPS);
        EXPECT_TRUE(host->calls().empty());
        EXPECT_FALSE(lobby().isCelebrating());
        EXPECT_TRUE(game.backBtn->isVisible());
        advanceTo(won + 3 + EPS);
        ASSERT_EQ(host->calls().size(), 1u);
        EXPECT_EQ(host->calls()[0].command, "hideb");
        EXPECT_EQ(host->calls()[0].argument, "");
        EXPECT_TRUE(lobby().isCelebrating());
        EXPECT_FALSE(game.backBtn->isVisible()) << "gone as the celebration starts";
        auto sounds = effectStarts(treatment::demoRow(row.patient).winSound);
        ASSERT_EQ(static_cast<int>(sounds.size()), row.winSoundPlays);
        EXPECT_NEAR(sounds[0], won + 3, EPS);
        EXPECT_LT(game.node->getOpacity(), 255);
        advanceTo(won + 3.5 - EPS);
        ASSERT_TRUE(game.bg);
        advanceTo(won + 3.5 + EPS);
        EXPECT_FALSE(game.bg) << "emptied half a second into the celebration";
        EXPECT_FALSE(game.node);
        EXPECT_EQ(game.getParent(), &lobby()) << "the emptied game stays in the lobby";
        advanceTo(won + 10);
    }
}

TEST_F(Base, TheBackButtonClearsTheRoomStopsAllSoundAndCallsTheNextPatientAtOnce) {
    Eye& game = startTreatment<Eye>(2);
    // Read before the tap, because leaving the game moves the rotation on. At this point saveLevel
    // already indexes the patient who is to follow.
    const int next = lobby().sortAnimal[static_cast<std::size_t>(lobby().saveLevel)];
    advanceTo(2);
    game.showWin();  // the back button still counts in the 3 s before the celebration
    advanceTo(3);
    tap(game.backBtn->getPosition());
    EXPECT_FALSE(game.bg);
    EXPECT_FALSE(game.eyedrops) << "the game's own clean-up ran";
    EXPECT_TRUE(audio->playingEffects().empty());
    EXPECT_EQ(audio->currentMusic(), "");
    ASSERT_TRUE(lobby().getIllnessAnimal());
    EXPECT_EQ(lobby().getIllnessAnimal()->index, next);
    // The win asked for at 2 s would have celebrated at 5 s. Waiting until 12 s shows that leaving
    // cancelled it and did not merely delay it.
    advanceTo(12);
    EXPECT_FALSE(lobby().isCelebrating());
    EXPECT_FALSE(lobby().blackLayer);
    EXPECT_TRUE(host->calls().empty()) << "no hideb, no showf on this route";
}

TEST_F(Base, OnceTheCelebrationHasStartedTheBackButtonIsGoneAndCannotAdvanceTheRotationAgain) {
    Trip& game = startTreatment<Trip>(1);
    // Kept for comparison: a back button that still answered would call the next patient and
    // change this value.
    const int saved = lobby().saveLevel;
    advanceTo(2);
    game.showWin();
    // The win is asked for at 2 s, the celebration starts at 5 s and the clean-up follows at 5.5
    // s, so 5.2 s falls in the short gap where the stage still exists.
    advanceTo(3.2 + 2);
    ASSERT_TRUE(lobby().isCelebrating());
    ASSERT_TRUE(game.bg) << "inside the half second before the clean-up";
    EXPECT_FALSE(game.backBtn->isVisible());
    EXPECT_FALSE(game.backBtn->isTouchEnabled());
    // The tap lands on what lies beneath (the lobby's own home button stands in the same place).
    tap(game.backBtn->getPosition());
    EXPECT_EQ(lobby().saveLevel, saved);
    EXPECT_TRUE(lobby().isCelebrating());
    EXPECT_TRUE(game.bg) << "the treatment did not clear itself early";
}

TEST_F(Base, DelResEmptiesTheStageAndIsSafeToRepeat) {
    Eye& game = startTreatment<Eye>(2);
    advanceTo(2.5);
    game.delRes();
    EXPECT_FALSE(game.bg);
    EXPECT_FALSE(game.node);
    EXPECT_FALSE(game.animal);
    EXPECT_FALSE(game.backBtn->isVisible());
    // Nothing scheduled may remain, or a delayed step would later run on members that are now
    // null.
    EXPECT_EQ(game.getNumberOfRunningActions(), 0u);
    // The second call meets null members and has to get past them; the lobby relies on this when
    // it clears a game that has already emptied itself.
    game.delRes();
    lobby().setLevel(lobby().sortAnimal[4]);  // the panel's jump clears the last game once more
    advance(3);
    ASSERT_EQ(game.getChildrenCount(), 1u) << "only the hidden back button is left";
    EXPECT_EQ(game.getChildren()[0], game.backBtn);
}

TEST_F(Base, ParticlesGoOnTheTreatmentNodeAndTheDebugOutlineReplacesTheLastOne) {
    Trip& game = startTreatment<Trip>(1);
    game.showParticle(treatment::CELEBRATION_PARTICLE_1, {300, 200}, 0.5f, treatment::PARTICLE_SOUND_2);
    ASSERT_TRUE(game.parcticle);
    // The parent is the treatment itself and not its node member, which fades and is dropped at
    // the win.
    EXPECT_EQ(game.parcticle->getParent(), &game);
    EXPECT_EQ(game.parcticle->getLocalZOrder(), 100);
    EXPECT_EQ(game.parcticle->getPosition(), stage::Vec2(300, 200));
    EXPECT_FLOAT_EQ(game.parcticle->getScale(), 0.5f);
    frames(1);
    EXPECT_EQ(playCount(treatment::PARTICLE_SOUND_2), 1);
    advance(6);
    EXPECT_EQ(game.parcticle->getParent(), nullptr) << "removed when it has finished";

    game.showDdrawRect({10, 10, 50, 20}, game.node.get());
    // Taken before the second call puts a new outline into rect_1; otherwise the old one could not
    // be asked for its parent.
    auto first = game.rect_1;
    game.showDdrawRect({20, 20, 50, 20}, game.node.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(game.rect_1->getParent(), game.node.get());
    EXPECT_EQ(game.rect_1->getLocalZOrder(), 999);
}

TEST_F(Base, TouchesThatNoToolTakesStopAtTheStageAndNeverReachTheLobbyBeneath) {
    startTreatment<Trip>(1);
    advance(1.5);  // the stage is in place
    stage::Node* listButton = lobby().illnessTipBtn.get();
    ASSERT_NE(listButton, nullptr);
    // Both conditions are needed, since a node can be flagged visible while it, or a parent it
    // fades with, is fully transparent.
    auto panelShown = [&] {
        stage::Node* panel = lobby().btn->bg.get();
        return panel->isVisible() && panel->getDisplayedOpacity() > 0;
    };
    ASSERT_FALSE(panelShown());
    stage::Rect box = listButton->getCascadeBoundingBox();
    // Checks the order in which a touch would be offered, front first. The tap below then checks
    // the outcome, as a first candidate that let the touch through would still open the panel.
    auto under = stage::TouchDispatcher::candidatesAt(lobby(), {box.getMidX(), box.getMidY()});
    ASSERT_FALSE(under.empty());
    EXPECT_NE(under.front().get(), listButton) << "the stage must be the first to be offered the touch";
    tap({box.getMidX(), box.getMidY()});
    advance(0.5);
    EXPECT_FALSE(panelShown()) << "the lobby's list button beneath the stage opened the panel";
}
