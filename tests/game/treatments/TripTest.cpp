// The scraped knee: the debris knocked off by the cotton bud, the three phases in order, and the
// plaster with its rotated outline. The wiping itself is pinned down in EraserTest; here a phase's
// picture is wiped clean by clearing its texture.
#include "app/config/TreatmentConfig.hpp"
#include "app/config/TripConfig.hpp"
#include "app/treatments/Trip.hpp"
#include "engine/platform/Device.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;

// The helpers drive the three phases in order: start() waits for the first bud, finish() ends a
// wiping phase, and toPlasters() chains both phases. They only send touches and let time pass, so
// each has to be called when its tool is already showing.
class TripTest : public TreatmentFixture {
  protected:
    // The bud appears 1 s after the treatment is built, so 1.4 s leaves a margin before the first
    // touch. A touch sent earlier would find the bud still hidden.
    Trip& start() {
        Trip& game = startTreatment<Trip>(1);
        advanceTo(1.4);  // the bud is in
        return game;
    }
    stage::Vec2 L() const { return Trip::legPosition(); }
    static stage::Vec2 toolOf(const Eraser& eraser) { return eraser.cottonBud->getPosition(); }
    // The picture is clean; a tap on the tool (no move) runs the test and ends the phase.
    void finish(Eraser& eraser) {
        // The texture has to be empty before the finger lifts, because the release is what runs
        // the clean test. Both touches read the tool's position afresh, so they land on it
        // wherever it stands.
        eraser.rtex->clear();
        down(toolOf(eraser));
        up(toolOf(eraser));
    }
    // Through both wiping phases to the plasters, ready to be grabbed.
    void toPlasters(Trip& game) {
        // The waits follow the game's own delays. The second bud comes 1 s after the first phase
        // ends, hence 1.4 s, and the plasters come 0.8 s after the second phase ends, hence 0.9 s.
        // A failed ASSERT here returns from this helper only, and the calling test runs on.
        finish(*game.cotton);
        advance(1.4);
        finish(*game.disinfect);
        advance(0.9);
        ASSERT_EQ(game.woundplast.size(), 5u);
    }
    // Puts the bud's tip over the middle of debris piece i (the finger is down on the bud).
    void tipOver(Trip& game, std::size_t i, stage::Vec2 last) {
        // Works back from where the tip should be to where the finger must go. With a piece
        // centred at x 500, a tip rectangle starting 30 left of the bud's position and a tip 20
        // wide, the finger goes to 500 + 30 - 10 = 520; the tip then spans 490 to 510, centred on
        // the piece. The finger must already hold the bud, and `last` becomes the final movement,
        // whose horizontal sign decides which way the piece is pushed.
        stage::Rect piece = game.debrisRects[i];
        stage::Vec2 offset = game.tipRect().origin - game.cotton->cottonBud->getPosition();
        stage::Vec2 finger = stage::Vec2(piece.getMidX(), piece.getMidY()) - offset -
                             stage::Vec2(trip::TIP_SIZE.width / 2, trip::TIP_SIZE.height / 2);
        moveFinger(finger);         // the bud goes there; the test still saw it where it was
        moveFinger(finger + last);  // now the tip is over the piece
    }
    void expectPlacedSprite(const orv::SpriteWrapper& sprite, stage::Vec2 at, float scale, int z) {
        EXPECT_EQ(sprite.getPosition(), at);
        EXPECT_FLOAT_EQ(sprite.getScale(), scale);
        EXPECT_EQ(sprite.getLocalZOrder(), z);
    }
};

}  // namespace

// Calls startTreatment() directly instead of start(), because the layout must be seen before the
// first bud appears at 1 s.
TEST_F(TripTest, TheKneeIsLaidOutAroundTheLegWithTheBloodstainOverTheSecondOverlayAndTheScrapeOnTop) {
    Trip& game = startTreatment<Trip>(1);
    EXPECT_FALSE(game.animal) << "a close-up of the leg, no patient";
    expectPlacedSprite(*game.leg, L(), 0.8f, 0);
    expectPlacedSprite(*game.water, L() + stage::Vec2(48, 35), 0.65f, 0);
    expectPlacedSprite(*game.wound, L() + stage::Vec2(50, 35), 1, 20);
    EXPECT_EQ(game.cotton->rtex->getPosition(), L() + stage::Vec2(50, 40));
    EXPECT_EQ(game.disinfect->rtex->getPosition(), L() + stage::Vec2(48, 35));
    const auto& layer = game.node->getChildren();
    // Gives a node's index in the layer's child list, which stands for the drawing order here: the
    // lower index lies underneath. A node that is not in the list gives the list's length, which
    // can never pass as the smaller side of EXPECT_LT.
    auto order = [&](const stage::Node* n) {
        return std::find_if(layer.begin(), layer.end(), [n](const auto& c) { return c.get() == n; }) -
               layer.begin();
    };
    EXPECT_LT(order(game.disinfect->rtex.get()), order(game.cotton->rtex.get()))
        << "the bloodstain lies over";
    EXPECT_LT(order(game.cotton->rtex.get()), order(game.bigStone.get())) << "the debris lies over both";
    for (const auto* hidden : {game.cotton->cottonBud.get(), game.disinfect->cottonBud.get()}) {
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(hidden->getLocalZOrder(), 20);
    }
    // The big twig's rectangle ignores its node scale of 0.9.
    stage::Size twig = game.bigTree->getContentSize();
    // The expected rectangle comes from the content size alone. For a twig 100 wide at x 400 it is
    // 60 wide and starts at 400 - 50 + 20 = 370; with the node scale worked in, it would be 54
    // wide and start at 375.
    EXPECT_FLOAT_EQ(game.debrisRects[2].size.width, twig.width * 0.6f);
    EXPECT_FLOAT_EQ(game.debrisRects[2].getMinX(), game.bigTree->getPositionX() - twig.width / 2 + 20);

    advanceTo(1 + EPS);
    EXPECT_TRUE(game.cotton->cottonBud->isVisible());
    EXPECT_TRUE(game.cotton->rtex->isVisible());
    EXPECT_TRUE(game.disinfect->rtex->isVisible()) << "its overlay shows under the bloodstain";
    EXPECT_FALSE(game.disinfect->cottonBud->isVisible());
    EXPECT_EQ(playCount(trip::COTTON_PROMPT), 1);
}

// Follows two pieces through push and fall while the finger stays down from the first touch to the
// last line, so a single hold of the bud can knock off several pieces.
TEST_F(TripTest, TheBudKnocksOffWhatItsTipTouchesOnceEachPushedTheWayTheFingerLastMoved) {
    Trip& game = start();
    down(toolOf(*game.cotton));
    moveFinger(toolOf(*game.cotton) + stage::Vec2(0, 1));

    // The resting place is copied before the bud arrives, since the push is measured from it.
    const stage::Vec2 stone = game.bigStone->getPosition();
    tipOver(game, 0, {3, 0});  // last move to the right
    EXPECT_EQ(game.bigStone->getTag(), trip::DROPPED_TAG);
    // The push moves the piece 10 points sideways in 0.2 s and the fall follows at once. Only x is
    // compared at this moment, because y may already be changing.
    advance(0.2 + EPS);
    EXPECT_NEAR(game.bigStone->getPositionX(), stone.x + 10, 0.5f);
    EXPECT_EQ(playCount(trip::FALL_SOUND), 1) << "the fall starts with its sound";
    advance(1);
    EXPECT_EQ(game.bigStone->getPosition(), stage::Vec2(stone.x + 10, -400));

    const stage::Vec2 twig = game.minTree->getPosition();
    tipOver(game, 3, {0, 0});  // no horizontal movement counts as leftwards
    EXPECT_EQ(game.minTree->getTag(), trip::DROPPED_TAG);
    advance(0.2 + EPS);
    EXPECT_NEAR(game.minTree->getPositionX(), twig.x - 10, 0.5f);

    // Back over the first stone's place: it has gone and falls only once.
    tipOver(game, 0, {3, 0});
    // Longer than the 0.2 s push, so a second fall of the stone would have sounded by now. The
    // count stays at two: one for the stone and one for the twig.
    advance(1.5);
    EXPECT_EQ(playCount(trip::FALL_SOUND), 2);
    EXPECT_EQ(game.minStone->getTag(), stage::Node::INVALID_TAG) << "knocking off is optional";
    // This release does run the clean test, but the texture was never cleared, so the phase must
    // stay open although two pieces are gone.
    up(toolOf(*game.cotton));
    EXPECT_FALSE(game.cotton->isComplete()) << "the debris plays no part in the clean test";
}

// Walks the timeline from phase to phase. `over` and `done` are read one frame after the release
// that ended the phase, a lag that EPS covers in the later checks.
TEST_F(TripTest, TheCleanBudEndsPhaseOneThenTheDisinfectantComesASecondLaterThenTheTrayAndPlasters) {
    Trip& game = start();
    finish(*game.cotton);
    const double over = elapsed();
    ASSERT_TRUE(game.cotton->isComplete());
    ASSERT_TRUE(game.parcticle);
    EXPECT_EQ(game.parcticle->getPosition(), L() + stage::Vec2(50, 40));
    EXPECT_FLOAT_EQ(game.parcticle->getScale(), 0.8f);
    EXPECT_EQ(playCount(treatment::PARTICLE_SOUND_1), 1);
    advanceTo(over + 0.5 + EPS);
    EXPECT_EQ(game.cotton->cottonBud->getParent(), nullptr) << "the bud faded out and went";
    EXPECT_FALSE(game.disinfect->cottonBud->isVisible());
    advanceTo(over + 1 + EPS);
    EXPECT_TRUE(game.disinfect->cottonBud->isVisible());
    EXPECT_EQ(playCount(trip::DISINFECT_PROMPT), 1);

    advance(0.4);
    finish(*game.disinfect);
    const double done = elapsed();
    EXPECT_FLOAT_EQ(game.parcticle->getScale(), 1);
    EXPECT_EQ(playCount(treatment::PARTICLE_SOUND_2), 1);
    EXPECT_EQ(playCount(trip::DISINFECT_SOUND), 1);
    EXPECT_EQ(playCount(trip::PLASTER_PROMPT), 1);
    ASSERT_TRUE(game.tray);
    const float trayWidth = game.tray->getContentSize().width;
    // With a screen 960 wide and a tray 300 wide, the resting place is x = 960 - 180 + 20 = 800
    // and y = 320 - 100 = 220. The tray starts beyond the right edge and needs 0.5 s to get there.
    const stage::Vec2 trayAt(W() - trayWidth * 0.6f + 20, cy() - 100);
    EXPECT_GT(game.tray->getPositionX(), W());
    advanceTo(done + 0.5 + EPS);
    EXPECT_EQ(game.tray->getPosition(), trayAt);
    // The plasters are placed relative to the tray's resting place, and they are created only
    // after it has arrived, 0.8 s into this phase.
    EXPECT_TRUE(game.woundplast.empty());
    advanceTo(done + 0.8 + EPS);
    ASSERT_EQ(game.woundplast.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(game.woundplast[i]->getPosition(), trayAt + trip::woundplastConfig[i].offset);
        EXPECT_EQ(game.woundplast[i]->getLocalZOrder(), 21);
        EXPECT_GT(game.woundplast[i]->getNumberOfRunningActions(), 0u) << "pulsing";
    }
    ASSERT_TRUE(game.dottedLine);
    EXPECT_EQ(game.dottedLine->getPosition(), game.wound->getPosition());
    EXPECT_FLOAT_EQ(game.dottedLine->getRotation(), 100);
    EXPECT_FLOAT_EQ(game.dottedLine->getScale(), 0.9f);
    // The outline is created together with the plasters but stays hidden at zero opacity until a
    // plaster is grabbed, which makes it visible and fades it in.
    EXPECT_FALSE(game.dottedLine->isVisible());
    EXPECT_EQ(game.dottedLine->getOpacity(), 0);
}

TEST_F(TripTest, OnTheWindowsDesktopAnyReleaseOfAWipingToolEndsItsPhase) {
    // Set before the bud is released, so that the release is judged under the desktop rule.
    stage::Device::setPlatformOverride("windows");
    Trip& game = start();
    down(toolOf(*game.cotton));
    up(toolOf(*game.cotton));
    EXPECT_TRUE(game.cotton->isComplete());
    // The texture was deliberately not cleared, which is why finish() is not used. The pixels
    // still left show that the release ended the phase, not the clean test.
    EXPECT_GT(game.cotton->remainingPixels(), 1000);
}

TEST_F(TripTest, APlasterReleasedBesideTheOutlineFliesBackAtSixHundredFiftyAndAllPulseAgain) {
    Trip& game = start();
    toPlasters(game);
    auto& plaster = *game.woundplast[1];
    const stage::Vec2 slot = plaster.getPosition();
    down(slot);
    // A grab replaces the pulse with a fixed scale and lifts the plaster to z 30, above the 21 of
    // the others. Within 0.3 s it also turns to 100 degrees, the outline's own rotation.
    EXPECT_FLOAT_EQ(plaster.getScale(), 0.9f);
    EXPECT_EQ(plaster.getLocalZOrder(), 30);
    EXPECT_TRUE(game.dottedLine->isVisible());
    EXPECT_TRUE(
        audio->playingEffects().empty() ||
        std::none_of(audio->playingEffects().begin(), audio->playingEffects().end(),
                     [](const auto& e) { return e.second == orv::getMusicPath(trip::PLASTER_PROMPT); }))
        << "the plaster prompt stops";
    advance(0.3 + EPS);
    EXPECT_FLOAT_EQ(plaster.getRotation(), 100);
    EXPECT_EQ(game.dottedLine->getOpacity(), 255);

    // The miss is purely horizontal, so the distance is exactly 520 points and 520 / 650 = 0.8 s.
    const stage::Vec2 miss = slot - stage::Vec2(520, 0);  // 520 points: 0.8 s back
    moveFinger(miss);
    up(miss);
    const double released = elapsed();
    EXPECT_EQ(plaster.getLocalZOrder(), 21);
    advanceTo(released + 0.4);
    // Half the flight covers 0.4 x 650 = 260 points. One frame moves the plaster by about 11
    // points, hence the tolerance of 15.
    EXPECT_NEAR(plaster.getPositionX(), miss.x + 260, 15);
    EXPECT_FALSE(game.dottedLine->isVisible()) << "the outline faded out";
    advanceTo(released + 0.8 + EPS);
    EXPECT_EQ(plaster.getPosition(), slot);
    // The pulse starts again from 0.6 at the landing, so by now the scale may have grown slightly.
    EXPECT_NEAR(plaster.getScale(), 0.6f, 0.02f);
    EXPECT_FLOAT_EQ(plaster.getRotation(), 0);
    // Every plaster's pulse restarted at the landing: 0.8 s on they all reach 0.7 together.
    advanceTo(released + 0.8 + 0.85);
    // The tight tolerance shows that the pulses share one phase. Had only the returned plaster
    // started again, it would be out of step with the others.
    for (const auto& p : game.woundplast)
        EXPECT_NEAR(p->getScale(), game.woundplast[0]->getScale(), 1e-4f);
    EXPECT_NEAR(plaster.getScale(), 0.7f, 0.01f);
    EXPECT_FALSE(game.winFlag);
}

TEST_F(TripTest, TheHitTestUsesTheOutlinesTurnedRectangleAndAHitSticksThePlasterAndWins) {
    Trip& game = start();
    toPlasters(game);
    auto& outline = *game.dottedLine;
    const stage::Size size = outline.getContentSize();
    // This local hides the fixture's centre() function, so centre(node) cannot be called in the
    // rest of this test.
    const stage::Vec2 centre = outline.getPosition();

    // Near a corner of the box around the turned outline, outside the outline itself: a miss.
    const stage::Rect box = outline.getBoundingBox();
    // The outline's rectangle in its own coordinates. convertToNodeSpace() undoes the rotation and
    // scale of a point, so a plain containsPoint() then decides whether it lies on the turned
    // outline.
    const stage::Rect own(0, 0, size.width, size.height);
    stage::Vec2 beside;
    bool found = false;
    for (float fx : {0.1f, 0.9f})
        for (float fy : {0.1f, 0.9f}) {
            // Tries four points a tenth of the way in from the corners of the box; for a box of
            // 200 x 100 at the origin the first is (20, 10). The first one off the outline is
            // kept.
            stage::Vec2 p(box.getMinX() + fx * box.size.width, box.getMinY() + fy * box.size.height);
            if (!found && !own.containsPoint(outline.convertToNodeSpace(p))) beside = p, found = true;
        }
    ASSERT_TRUE(found);
    drag(game.woundplast[0]->getPosition(), beside);
    advance(0.1);
    EXPECT_FALSE(game.winFlag);
    // Lets the missed plaster fly home before the next one is picked up.
    advance(2);

    // Along the turned long side, near its end: a hit.
    stage::Vec2 end = outline.convertToWorldSpace({size.width * 0.93f, size.height * 0.5f});
    auto& plaster = *game.woundplast[2];
    drag(plaster.getPosition(), end);
    // The win is decided at the release itself; the plaster settling onto the outline and the
    // tray's disappearance follow as mere animation.
    EXPECT_TRUE(game.winFlag);
    EXPECT_TRUE(game.dottedLineTaken);
    EXPECT_TRUE(game.hasWon());
    EXPECT_FALSE(outline.isVisible());
    EXPECT_FALSE(plaster.isTouchEnabled());
    EXPECT_FLOAT_EQ(game.parcticle->getScale(), 0.8f);
    EXPECT_EQ(game.parcticle->getPosition(), L() + stage::Vec2(50, 40));
    const double hit = elapsed();
    // Another plaster is declined while the rest are still showing.
    auto& other = *game.woundplast[4];
    // The scale is read just before the touch. A grab would set it to 0.9 at once, while the pulse
    // changes it by far less than 0.01 in one frame.
    const float otherScale = other.getScale();
    down(other.getPosition());
    EXPECT_NE(other.getScale(), 0.9f);
    EXPECT_NEAR(other.getScale(), otherScale, 0.01f);
    up(other.getPosition());
    advanceTo(hit + 0.2 + EPS);
    EXPECT_EQ(plaster.getPosition(), centre);
    EXPECT_FLOAT_EQ(plaster.getScale(), 0.9f);
    EXPECT_FLOAT_EQ(plaster.getRotation(), 100);
    // The tray and the four unused plasters go together at 0.3 s, after the chosen one has settled
    // at 0.2 s; one check on each side of that moment pins it down.
    advanceTo(hit + 0.3 - EPS);
    EXPECT_TRUE(game.tray->isVisible());
    advanceTo(hit + 0.3 + EPS);
    EXPECT_FALSE(game.tray->isVisible());
    for (const auto& p : game.woundplast)
        EXPECT_EQ(p->isVisible(), p.get() == &plaster);
}
