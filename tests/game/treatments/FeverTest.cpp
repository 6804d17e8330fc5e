// The fever: the thermometer and its tip, the gauge, the jug and the cup, the two forehead tools (the
// first one moved decides), the towel's two applications, the patch's smoothing rules and both wins.
#include "app/config/FeverConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/Fever.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;

// Walks the treatment in its fixed order, thermometer, then jug, then forehead, so that a test can
// start at the step it is about. Each helper waits until the next tool accepts touches before it
// returns.
class FeverTest : public TreatmentFixture {
  protected:
    Fever& start() {
        Fever& game = startTreatment<Fever>(5);
        advanceTo(1.7 + EPS);
        return game;
    }
    static stage::Vec2 mid(const stage::Rect& r) { return {r.getMidX(), r.getMidY()}; }
    // Where the thermometer must stand for its tip to be centred on the target.
    static stage::Vec2 tipOn(Fever& game, stage::Vec2 target) {
        // Moves the thermometer's position by what its tip lacks to the target. With the
        // thermometer at (600, 300), its tip at (560, 340) and a target of (400, 500), the shift
        // is (-160, 160) and the result (440, 460). It reads the present position, so work it out
        // before the drag starts.
        return game.thermometer->getPosition() + (target - mid(game.thermometerTip()));
    }
    // Returns void because ASSERT_TRUE needs that. A failed one leaves only this helper, not the
    // test that called it, so the first failure reported is the one to read.
    void measure(Fever& game) {
        drag(centre(*game.thermometer->getTouchNode()), tipOn(game, mid(game.mouthArea->getBoundingBox())));
        ASSERT_TRUE(game.thermometerPlaced);
        // The jug's touch node may not exist yet, so it is tested before it is asked anything. The
        // gauge alone needs 6.3 s after the drop, hence the 12 s limit.
        ASSERT_TRUE(advanceUntil(
            [&] { return game.waterJug->getTouchNode() && game.waterJug->getTouchNode()->isTouchEnabled(); },
            12));
    }
    void drink(Fever& game) {
        drag(centre(*game.waterJug->getTouchNode()), mid(game.cupArea->getCascadeBoundingBox()));
        ASSERT_TRUE(game.cupFilled);
        ASSERT_TRUE(advanceUntil([&] { return game.towel->isTouchEnabled(); }, 15));
    }
    // The order matters: the jug can be dragged only after the measuring, and the towel answers
    // only after the drink. The last 0.7 s lets the forehead tools settle before a test touches
    // them.
    Fever& toForehead() {
        Fever& game = start();
        measure(game);
        drink(game);
        advance(0.7 + EPS);
        return game;
    }
};

}  // namespace

TEST_F(FeverTest, TheThermometersTipNotTheFingerMustBeInTheMouthAndAMissFliesBack) {
    struct Row {
        const char* where;
        stage::Vec2 tipFromMouth;  // the tip rectangle's centre, from the mouth area's
        bool placed;
    };
    for (Row row : {Row{"tip on the mouth", {0, 0}, true}, Row{"tip beside the mouth", {-80, 0}, false}}) {
        SCOPED_TRACE(row.where);
        // A new game for each row, since a thermometer that was placed cannot be dragged again.
        Fever& game = start();
        // Serves both as the finger's last point and as the thermometer's position there, so the
        // miss below can measure the flight home from it.
        stage::Vec2 drop = tipOn(game, mid(game.mouthArea->getBoundingBox()) + row.tipFromMouth);
        drag(centre(*game.thermometer->getTouchNode()), drop);
        EXPECT_EQ(game.thermometerPlaced, row.placed);
        const double released = elapsed();
        if (row.placed) {
            advanceTo(released + 0.3 + EPS);
            EXPECT_EQ(game.thermometer->getPosition(), game.patientPosition() + stage::Vec2(36, -123));
            advanceTo(released + 0.5 + EPS);
            EXPECT_FALSE(game.thermometer->isVisible());
            EXPECT_EQ(game.animal->getPlayName(), fever::PATIENT_MEASURE_START);
            EXPECT_EQ(playCount(fever::THERMOMETER_IN_SOUND), 1);
            EXPECT_FLOAT_EQ(game.timeProgress->mercury->getPercentage(), 30);
            advanceTo(released + 1.3 + EPS);
            EXPECT_EQ(playCount(fever::GAUGE_SOUND), 1);
            // The gauge climbs from 30 to 100 in the 5 s between 1.3 and 6.3, or 14 a second.
            // Halfway, after 2.5 s, that is 30 + 35 = 65; the margin of 1.5 covers about a tenth
            // of a second.
            advanceTo(released + 1.3 + 2.5);
            EXPECT_NEAR(game.timeProgress->mercury->getPercentage(), 65, 1.5);
            advanceTo(released + 6.3 + EPS);
            EXPECT_FLOAT_EQ(game.timeProgress->mercury->getPercentage(), 100);
        } else {
            const stage::Vec2 home(W() - game.thermometer->getContentSize().width - 50, cy() - 100);
            // The way back is flown at 550 points a second, so its length depends on where the
            // miss happened: 275 points would take half a second.
            advanceTo(released + drop.distance(home) / 550 + EPS);
            EXPECT_LT(game.thermometer->getPosition().distance(home), 1e-3f);
            EXPECT_EQ(game.animal->getPlayName(), fever::PATIENT_IDLE);
        }
    }
}

TEST_F(FeverTest, TheCupShowsWhileTheJugIsDraggedAndFadesAwayWhenTheJugMissesIt) {
    Fever& game = start();
    measure(game);
    EXPECT_EQ(playCount(fever::WATER_PROMPT), 1);
    EXPECT_FALSE(game.cup->isVisible());
    const stage::Vec2 miss(300, 500);
    // The final false keeps the finger down, because the cup and its outline show only during the
    // drag. The lift follows separately.
    drag(centre(*game.waterJug->getTouchNode()), miss, 12, false);
    EXPECT_TRUE(game.cup->isVisible());
    EXPECT_TRUE(game.cupLine->isVisible());
    up(miss);
    EXPECT_FALSE(game.cupFilled);
    EXPECT_FALSE(game.cupLine->isVisible());
    advance(0.3 + EPS);
    EXPECT_FALSE(game.cup->isVisible());

    // The jug must have left the place of the miss and have come to rest. Without the distance,
    // the wait could end before the flight back began; without the action count, the next drag
    // could aim at a moving jug.
    ASSERT_TRUE(advanceUntil(
        [&] {
            return game.waterJug->getPosition().distance(miss) > 100 &&
                   game.waterJug->getNumberOfRunningActions() == 0;
        },
        3));
    drag(centre(*game.waterJug->getTouchNode()), mid(game.cupArea->getCascadeBoundingBox()));
    const double released = elapsed();
    EXPECT_TRUE(game.cupFilled);
    EXPECT_FALSE(game.waterJug->getTouchNode()->isTouchEnabled());
    // From here the times all count from the lift: the jug gives way to the pouring cup at 0.5 s,
    // the sound comes at 1, the patient drinks at 4.22 and gulps half a second later.
    advanceTo(released + 0.5 + EPS);
    EXPECT_FALSE(game.waterJug->isVisible());
    EXPECT_EQ(game.cup->getPlayName(), fever::CUP_POURING);
    advanceTo(released + 1 + EPS);
    EXPECT_EQ(playCount(fever::POUR_SOUND), 1);
    advanceTo(released + 4.22 + EPS);
    EXPECT_EQ(game.animal->getPlayName(), fever::PATIENT_DRINK_1);
    EXPECT_FALSE(game.cup->isVisible());
    advanceTo(released + 4.72 + EPS);
    EXPECT_EQ(playCount(fever::GULP_SOUND), 1);
}

TEST_F(FeverTest, TheForeheadToolMovedFirstDecidesThePathAndTheOtherGoesForGood) {
    for (bool towelFirst : {true, false}) {
        SCOPED_TRACE(towelFirst ? "towel first" : "patch first");
        Fever& game = toForehead();
        // The cast gives both branches one common type, as the towel and the patch are of
        // different classes.
        stage::Node* moved = towelFirst ? static_cast<stage::Node*>(game.towel.get()) : game.heatSink.get();
        stage::Node* other = towelFirst ? static_cast<stage::Node*>(game.heatSink.get()) : game.towel.get();
        // Noted while the other tool is still showing, so the same spot can be probed for touches
        // once it is gone.
        const stage::Vec2 otherAt = centre(*other);
        drag(centre(*moved), {400, 400}, 4, false);
        EXPECT_FALSE(other->isVisible());
        EXPECT_TRUE(game.foreheadLine->isVisible());
        up({400, 400});
        advance(2);
        EXPECT_FALSE(other->isVisible()) << "and it never comes back";
        // Passes if nothing at that spot takes touches, or if something else comes first. The
        // empty case is tested first because front() on an empty list is undefined.
        EXPECT_TRUE(stage::TouchDispatcher::candidatesAt(game, otherAt).empty() ||
                    stage::TouchDispatcher::candidatesAt(game, otherAt).front().get() != other);
    }
}

TEST_F(FeverTest, TheTowelHeatsOnTheForeheadInThreeSecondsAndTwoApplicationsTakenOffWin) {
    Fever& game = toForehead();
    // Read once, before the first application, and used as the target for both.
    const stage::Vec2 forehead = game.foreheadLine->getPosition();
    for (int application = 1; application <= 2; ++application) {
        SCOPED_TRACE(application);
        // Allows one running action, so the wait can end while the towel repeats a single idle
        // movement; two or more mean it is still on its way.
        ASSERT_TRUE(advanceUntil(
            [&] { return game.towel->isTouchEnabled() && game.towel->getNumberOfRunningActions() <= 1; }, 5));
        drag(centre(*game.towel), forehead);
        const double landed = elapsed();
        EXPECT_TRUE(game.foreheadOccupied);
        EXPECT_EQ(playCount(fever::TOWEL_ON_SOUND), application);
        advanceTo(landed + 0.3 + EPS);
        EXPECT_FALSE(game.towel->isVisible());
        ASSERT_NE(game.boundTowel, nullptr);
        EXPECT_EQ(game.boundTowel->getParentBone()->getName(), fever::HEAD_BONE);
        // Position and turn are in the head bone's own space, so the numbers say little about the
        // screen. The box below checks the same towel in world coordinates.
        EXPECT_EQ(game.boundTowel->getPosition(), stage::Vec2(270, 0));
        EXPECT_FLOAT_EQ(game.boundTowel->getRotation(), 90);
        EXPECT_EQ(game.boundTowel->getLocalZOrder(), 100);
        EXPECT_EQ(game.boundTowel->getOpacity(), 255);
        // It lies where the outline was, upright, on the forehead.
        auto box = game.animal->getBoneWorldRect(fever::BOUND_TOWEL);
        ASSERT_TRUE(box);
        EXPECT_LT(stage::Vec2(box->getMidX(), box->getMidY()).distance(forehead), 12);
        EXPECT_GT(box->size.width, box->size.height);
        advanceTo(landed + 2 + EPS);
        // The hot towel takes 3 s to appear and is full at 3.5, so at 2 s it is halfway: 127 of
        // 255. The margin of 9 is about a tenth of a second of fading.
        EXPECT_NEAR(game.boundHotTowel->getOpacity(), 127, 9);
        advanceTo(landed + 3.5 + EPS);
        EXPECT_EQ(game.boundHotTowel->getOpacity(), 255);
        EXPECT_TRUE(game.redFlag);
        EXPECT_EQ(game.touchNum, application);
        EXPECT_TRUE(game.towel->isVisible());
        // Visible but fully transparent: the towel the player sees is the bound one, while this
        // one lies there to take the touch that removes it.
        EXPECT_EQ(game.towel->getOpacity(), 0);
        ASSERT_TRUE(game.handTip);
        EXPECT_EQ(game.handTip->config,
                  std::vector<stage::Vec2>{game.towel->getPosition() - stage::Vec2(0, 25)});
        // The second time the towel is only tapped: that takes it off too.
        if (application == 1)
            drag(centre(*game.towel), {W() - 200, 200});
        else
            tap(centre(*game.towel));
        // Both bound towels vanish at the touch, but the flags checked next clear only half a
        // second later. A new application must wait for that.
        EXPECT_EQ(game.boundTowel->getOpacity(), 0);
        EXPECT_EQ(game.boundHotTowel->getOpacity(), 0);
        EXPECT_FALSE(game.handTip);
        advance(0.5 + EPS);
        EXPECT_FALSE(game.redFlag);
        EXPECT_FALSE(game.foreheadOccupied);
    }
    // Already half a second after the second towel came off. The win follows 1 s from here, and
    // the gauge is back at 30 after 2.5 s.
    const double off = elapsed();
    EXPECT_FALSE(game.hasWon());
    // A tenth of a second is enough to see that the gauge has begun to fall before the win.
    advance(0.1);
    EXPECT_LT(game.timeProgress->mercury->getPercentage(), 100);
    advanceTo(off + 1 + EPS);
    EXPECT_TRUE(game.hasWon());
    EXPECT_EQ(game.animal->getPlayName(), fever::PATIENT_SMILE);
    advanceTo(off + 2.5 + EPS);
    EXPECT_FLOAT_EQ(game.timeProgress->mercury->getPercentage(), 30);
    EXPECT_EQ(game.touchNum, 2);
    ASSERT_TRUE(advanceUntil([&] { return game.animal->getPlayName() == fever::PATIENT_HAPPY; }, 3));
}

TEST_F(FeverTest, ATapOnTheWaitingPatchSendsItTwoHundredPointsLowerWhereItStaysDraggable) {
    Fever& game = toForehead();
    const stage::Vec2 at = game.heatSink->getPosition();
    EXPECT_FLOAT_EQ(at.y, cy() + 100);
    tap(centre(*game.heatSink->getTouchNode()));
    // Caught in flight on purpose: at 0.2 s the patch must still be above its goal, which rules
    // out a jump. The start is cy + 100, so 200 lower is cy - 100.
    advance(0.2);
    EXPECT_GT(game.heatSink->getPositionY(), cy() - 100) << "it flies there";
    advance(1);
    // Its width is measured each time, and its idle breathes a little.
    EXPECT_NEAR(game.heatSink->getPositionX(), at.x, 5);
    EXPECT_FLOAT_EQ(game.heatSink->getPositionY(), cy() - 100);
    EXPECT_TRUE(game.heatSink->getTouchNode()->isTouchEnabled());
    EXPECT_TRUE(game.towel->isVisible()) << "a tap is not a move: the towel stays";
}

// Adds the patch's path: the patch already on the forehead, and a point inside each smoothing area
// to aim strokes at.
class PatchTest : public FeverTest {
  protected:
    Fever& patched() {
        Fever& game = toForehead();
        drag(centre(*game.heatSink->getTouchNode()), game.foreheadLine->getPosition());
        EXPECT_EQ(playCount(fever::PATCH_ON_SOUND), 1);
        // The two smoothing areas are made some time after the patch lands, so the wait is for the
        // pointer itself. A test that used them at once would follow a null one.
        EXPECT_TRUE(advanceUntil([&] { return game.leftArea != nullptr; }, 1));
        return game;
    }
    // Ten points in from the left edge at mid height. For the left area, which starts 70 left of
    // the outline, that is 60 left of it; for the right one, which starts 30 right, it is 40
    // right.
    static stage::Vec2 midLeft(const stage::Node& area) {
        stage::Rect r = area.getCascadeBoundingBox();
        return {r.getMinX() + 10, r.getMidY()};
    }
};

TEST_F(PatchTest, ThePatchIsBoundToTheHeadAndTheSmoothingStepWaitsAtItsPlace) {
    Fever& game = patched();
    const stage::Vec2 s = game.foreheadLine->getPosition();
    EXPECT_FALSE(game.heatSink->isVisible());
    ASSERT_NE(game.boundPatch, nullptr);
    EXPECT_EQ(game.boundPatch->getPosition(), stage::Vec2(275, 5));
    EXPECT_FLOAT_EQ(game.boundPatch->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(game.boundPatch->getRotation(), 90);
    EXPECT_FLOAT_EQ(game.boundPatchFigure->getScale(), 1);
    EXPECT_EQ(game.leftArea->getBoundingBox(), stage::Rect(s.x - 70, s.y - 15, 50, 40));
    EXPECT_EQ(game.rightArea->getBoundingBox(), stage::Rect(s.x + 30, s.y - 30, 40, 40));
    ASSERT_TRUE(game.handTip);
    EXPECT_EQ(game.handTip->config,
              (std::vector<stage::Vec2>{s + stage::Vec2(3, -30), s + stage::Vec2(50, -45)}));
    // The whole stage listens now: a touch far from the patch is the game's.
    down({100, 100});
    EXPECT_FLOAT_EQ(game.startX, 100);
    up({100, 100});
}

TEST_F(PatchTest, EachSideIsSmoothedOnlyByAStrokeThatDoesNotRunBackwardsAndTheWinFollowsTheLift) {
    struct Row {
        const char* stroke;
        bool leftSide;
        float startFromArea;  // the touch starts this far right of the point inside the area
        bool smoothed;
    };
    // The two sides mirror each other: the left one accepts a stroke to the right, the right one a
    // stroke to the left. Three points are enough, while 40 points the wrong way do nothing even
    // though they end inside the area.
    for (Row row : {Row{"left: from the right into the area", true, 40, false},
                    Row{"left: inside, a little to the right", true, -3, true},
                    Row{"right: from the left into the area", false, -40, false},
                    Row{"right: inside, a little to the left", false, 3, true}}) {
        SCOPED_TRACE(row.stroke);
        Fever& game = patched();
        const stage::Node& area = row.leftSide ? *game.leftArea : *game.rightArea;
        stage::Vec2 in = midLeft(area);
        drag(in + stage::Vec2(row.startFromArea, 0), in, 4);
        EXPECT_EQ(row.leftSide ? game.leftSmoothed : game.rightSmoothed, row.smoothed);
        // One side alone never starts the win, even though drag has lifted the finger by now.
        EXPECT_FALSE(game.winFlag);
        if (row.smoothed) {
            EXPECT_EQ(game.boundPatchFigure->getPlayName(),
                      row.leftSide ? fever::PATCH_LEFT_FIRST : fever::PATCH_RIGHT_FIRST);
        }
    }
    // Both sides, then the lift: the second movement is the "second" one, the win begins.
    Fever& game = patched();
    // Runs 25 points to the right, from 5 points outside the left area to 20 inside it. The stroke
    // on the right area then goes 30 points to the left.
    drag(midLeft(*game.leftArea) - stage::Vec2(15, 0), midLeft(*game.leftArea) + stage::Vec2(10, 0), 4);
    drag(midLeft(*game.rightArea) + stage::Vec2(30, 0), midLeft(*game.rightArea), 4);
    EXPECT_EQ(game.boundPatchFigure->getPlayName(), fever::PATCH_RIGHT_SECOND);
    EXPECT_TRUE(game.winFlag);
    EXPECT_EQ(playCount(fever::COOLING_SOUND), 1);
    const double won = elapsed();
    // The cooling waits for the smoothing movement to end, which is why it is given up to a second
    // and not checked at the lift.
    ASSERT_TRUE(advanceUntil([&] { return game.boundPatchFigure->getPlayName() == fever::PATCH_COOLING; }, 1))
        << "the lift came before the smoothing movement ended";
    EXPECT_FALSE(game.hasWon());
    advanceTo(won + 3 + EPS);
    EXPECT_TRUE(game.hasWon());
    EXPECT_EQ(game.boundPatch->getOpacity(), 0);
    EXPECT_FLOAT_EQ(game.timeProgress->mercury->getPercentage(), 30);
    // After the win the game claims no touch; the stage still keeps them from the waiting room.
    down({100, 100});
    EXPECT_TRUE(game.bg->isTouchEnabled());
    up({100, 100});
}

TEST_F(PatchTest, AFingerKeptDownPastTheSecondSmoothingMovementStillWinsButThePatchDoesNotCool) {
    Fever& game = patched();
    drag(midLeft(*game.leftArea) - stage::Vec2(15, 0), midLeft(*game.leftArea) + stage::Vec2(10, 0), 4);
    const stage::Vec2 in = midLeft(*game.rightArea);
    // The finger stays down, so the second side is smoothed but the win has not been asked for
    // yet.
    drag(in + stage::Vec2(30, 0), in, 4, false);
    // A second is longer than the smoothing movement, so it ends with the finger still down. The
    // lift then starts the win, but the chance to go on to the cooling has passed, and the figure
    // keeps its last movement.
    advance(1);
    up(in);
    EXPECT_TRUE(game.winFlag);
    advance(3 + EPS);
    EXPECT_TRUE(game.hasWon());
    EXPECT_EQ(game.boundPatchFigure->getPlayName(), fever::PATCH_RIGHT_SECOND);
}

TEST_F(PatchTest, CleaningUpTwiceRemovesThePatchAndSilencesTheStageListener) {
    Fever& game = patched();
    game.delRes();
    game.delRes();
    EXPECT_FALSE(game.heatSink);
    EXPECT_FALSE(game.isTouchEnabled());
    // Of all the children only the back button is left, hidden. The count is asserted first so
    // that front() has something to return.
    ASSERT_EQ(game.getChildrenCount(), 1u);
    EXPECT_EQ(game.getChildren().front(), game.backBtn);
    EXPECT_FALSE(game.backBtn->isVisible());
}
