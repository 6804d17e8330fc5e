// The bumped head: dragging the ice bag onto the bump (the finger decides), the patient taking it
// over, the tap on the ice bag on its head with the hint, and the win.
#include "app/config/BumpHeadConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/BumpHead.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;

// Times in these tests are given in game seconds, and EPS puts a check just before or just after
// the moment something is due.
class BumpTest : public TreatmentFixture {
  protected:
    // Starts a new game on each call and returns once the bag has reached its waiting place and
    // the prompt has been played, just after 1.7 s. A test may take hold of the bag straight away.
    BumpHead& start() {
        BumpHead& game = startTreatment<BumpHead>(3);
        advanceTo(1.7 + EPS);
        return game;
    }
    // The centre of the node that takes the touches, which need not be the bag's own position; a
    // drag has to begin there to pick the bag up.
    stage::Vec2 bag(BumpHead& game) { return centre(*game.iceBag->getTouchNode()); }
    // Where the bag waits: its width at scale 0.6 (engine 0.45), times 0.6 once more.
    stage::Vec2 ready(BumpHead& game) {
        // 0.45 x 0.6 is 0.27 of the picture's width, and 20 more points keep it off the right
        // edge: a bag 200 wide would wait at W() - 54 - 20 = W() - 74.
        return {W() - game.iceBag->_getContentSize().width * 0.45f * 0.6f - 20, cy() - 100};
    }
    // Drops the ice bag on the bump and waits until the patient holds it.
    void placeBag(BumpHead& game) {
        stage::Rect area = game.wollenArea->getBoundingBox();
        drag(bag(game), {area.getMidX(), area.getMidY()});
        ASSERT_TRUE(game.collideFlag);
        // The bag on the head does not exist until the patient has taken it over, so a test must
        // wait for it before it taps there.
        ASSERT_TRUE(advanceUntil([&] { return game.headIceBag != nullptr; }, 4));
    }
};

}  // namespace

TEST_F(BumpTest, TheTargetAndItsOutlineSitOverTheBumpAndTheOutlineShowsOnlyWhileTheBagIsHeld) {
    BumpHead& game = start();
    const stage::Vec2 P(cx(), cy() - 130);
    EXPECT_EQ(game.patientPosition(), P);
    EXPECT_EQ(game.wollenArea->getParent(), &game);
    EXPECT_EQ(game.wollenArea->getLocalZOrder(), 25);
    // The area is centred on (cx, cy + 180), as 125 + 110 / 2 = 180, which is just where the
    // outline is expected on the next line.
    EXPECT_EQ(game.wollenArea->getBoundingBox(), stage::Rect(cx() - 60, cy() + 125, 120, 110));
    EXPECT_EQ(game.dotteLine->getPosition(), stage::Vec2(cx(), cy() + 180));
    EXPECT_LT(game.iceBag->getPosition().distance(ready(game)), 1e-3f);
    EXPECT_EQ(playCount(bumphead::ICE_BAG_SOUND), 1);
    EXPECT_EQ(playCount(bumphead::PROMPT), 1);
    EXPECT_FALSE(game.dotteLine->isVisible());
    down(bag(game));
    EXPECT_TRUE(game.dotteLine->isVisible());
    // The bag is let go away from the bump, so the outline has to vanish on a miss too.
    moveFinger({300, 300});
    up({300, 300});
    EXPECT_FALSE(game.dotteLine->isVisible());
}

TEST_F(BumpTest, TheBearFillsTheScreensHeightWithItsBumpInTheTargetAndTheBagOnItsHeadUnderTheHint) {
    BumpHead& game = start();
    // Drawn close up around the place the game gives it: feet on screen, head near the top.
    stage::Rect bear = game.animal->getCascadeBoundingBox();
    EXPECT_GE(bear.getMinY(), 0.0f);
    EXPECT_LE(bear.getMaxY(), 640.0f);
    // At least 512 of the 640 points.
    EXPECT_GE(bear.size.height, 0.8f * 640) << "the bear stands small in an empty room";
    // The bone's box in screen coordinates. Two opposite corners are converted and the size is
    // taken from their difference, so the scale the bear is drawn at is included. The bone must be
    // showing something, as its bounds are used unchecked.
    auto world = [&](const char* boneName) {
        auto box = game.animal->getBone(boneName)->getDisplayBounds();
        stage::Vec2 lo = game.animal->convertToWorldSpace(box->origin);
        stage::Vec2 hi =
            game.animal->convertToWorldSpace(box->origin + stage::Vec2(box->size.width, box->size.height));
        return stage::Rect(lo, {hi.x - lo.x, hi.y - lo.y});
    };
    stage::Rect bump = world(bumphead::BUMP_BONE);
    stage::Rect area = game.wollenArea->getBoundingBox();
    // The drawn bump and the invisible target are placed separately; this ties them together, so a
    // finger aimed at the middle of the bump lands.
    EXPECT_TRUE(area.containsPoint({bump.getMidX(), bump.getMidY()}));
    EXPECT_GT(bump.getMaxY(), area.getMidY()) << "the bump stands out of the head towards the top";
    placeBag(game);
    EXPECT_TRUE(game.headIceBag->getCascadeBoundingBox().containsPoint(game.handTip->getPosition()));
}

TEST_F(BumpTest, ABagLetGoOffTheBumpFliesBackAtSixHundredPointsASecond) {
    BumpHead& game = start();
    const stage::Vec2 home = ready(game);
    // 600 points to the left of home, so the flight back at 600 points a second takes exactly one
    // second.
    const stage::Vec2 miss = home - stage::Vec2(600, 0);
    drag(bag(game), miss);
    // The flight is timed from the release, not from the start of the game.
    const double released = elapsed();
    EXPECT_FALSE(game.collideFlag);
    advanceTo(released + 0.5);
    // Halfway after half a second: 300 of the 600 points. The tolerance of 12 points is 0.02 s of
    // flight.
    EXPECT_NEAR(game.iceBag->getPositionX(), miss.x + 300, 12);
    advanceTo(released + 1 + EPS);
    EXPECT_LT(game.iceBag->getPosition().distance(home), 1e-3f);
    EXPECT_TRUE(game.iceBag->isVisible());
    // And it can be tried again.
    down(bag(game));
    EXPECT_TRUE(game.dotteLine->isVisible());
    // Lets go where the bag already is, so that no touch is left open.
    up(game.iceBag->getPosition());
}

TEST_F(BumpTest, TheFingerNotTheBagDecidesWhetherTheBagLandsOnTheBump) {
    struct Row {
        const char* where;
        stage::Vec2 fromCorner;  // the finger, from the target area's lower-left corner
        bool lands;
    };
    // The two fingers are a point inside and a point outside the same corner, so the bag covers
    // nearly the same ground both times and only the finger's place differs.
    for (Row row : {Row{"just inside", {1, 1}, true}, Row{"just outside", {-1, -1}, false}}) {
        SCOPED_TRACE(row.where);
        // A new game for each row, because a bag that has landed can no longer be dragged.
        BumpHead& game = start();
        stage::Rect area = game.wollenArea->getBoundingBox();
        stage::Vec2 finger = area.origin + row.fromCorner;
        // The false leaves the finger down, so the bag's box can be measured before up() decides
        // the outcome.
        drag(bag(game), finger, 12, false);
        stage::Rect covered = game.iceBag->getBoundingBox();
        EXPECT_TRUE(covered.intersectsRect(area)) << "the bag covers part of the bump either way";
        up(finger);
        // No time passes between the release and this check: landing is decided at once.
        EXPECT_EQ(game.collideFlag, row.lands);
        EXPECT_EQ(playCount(bumphead::ICE_ON_SOUND), row.lands ? 1 : 0);
    }
}

// Counted from the release, the bag slides into place until 0.3 s, rests there until 0.6 s, and
// then gives way to the patient's own animation.
TEST_F(BumpTest, OnTheBumpTheBagSettlesAndThePatientTakesItOverThenTheHintShowsWhereToTap) {
    BumpHead& game = start();
    const stage::Vec2 P = game.patientPosition();
    stage::Rect area = game.wollenArea->getBoundingBox();
    drag(bag(game), {area.getMidX(), area.getMidY()});
    const double released = elapsed();
    EXPECT_TRUE(game.collideFlag);
    // Touch goes off with the landing, so the bag cannot be pulled away while it settles.
    EXPECT_FALSE(game.iceBag->getTouchNode()->isTouchEnabled());
    advanceTo(released + 0.3 + EPS);
    // P is at cy - 130, so this is cy + 240, 60 points above the middle of the target.
    EXPECT_EQ(game.iceBag->getPosition(), P + stage::Vec2(0, 370));
    // The checks on both sides of 0.6 s show that the bag disappears at the same moment as the
    // patient starts to apply it, with no gap between the two.
    advanceTo(released + 0.6 - EPS);
    EXPECT_TRUE(game.iceBag->isVisible());
    EXPECT_EQ(game.animal->getPlayName(), bumphead::PATIENT_IDLE);
    advanceTo(released + 0.6 + EPS);
    EXPECT_FALSE(game.iceBag->isVisible());
    EXPECT_EQ(game.animal->getPlayName(), bumphead::PATIENT_APPLY);
    EXPECT_FALSE(game.headIceBag) << "nothing to tap until the patient holds the bag";
    EXPECT_FALSE(game.handTip->isVisible());

    ASSERT_TRUE(advanceUntil([&] { return game.headIceBag != nullptr; }, 4));
    EXPECT_EQ(game.animal->getPlayName(), bumphead::PATIENT_REST);
    EXPECT_TRUE(game.headIceBag->isTouchEnabled());
    ASSERT_TRUE(game.handTip);
    EXPECT_TRUE(game.handTip->isVisible());
    // That is cy + 160 and 30 to the right of the middle, inside the target area, which runs from
    // cy + 125 to cy + 235.
    EXPECT_EQ(game.handTip->getPosition(), P + stage::Vec2(30, 290));
    EXPECT_EQ(game.handTip->getParent(), game.node.get());
}

TEST_F(BumpTest, TheFirstTapOnTheBagOnTheHeadShrinksTheBumpRemovesTheHintAndWins) {
    BumpHead& game = start();
    placeBag(game);
    // The game gives up its own handle to the hint on the tap, so the test keeps one to ask the
    // node afterwards.
    auto hint = game.handTip;
    tap(centre(*game.headIceBag));
    EXPECT_EQ(game.animal->getPlayName(), bumphead::PATIENT_SHRINK);
    EXPECT_FALSE(game.headIceBag->isTouchEnabled());
    EXPECT_FALSE(game.handTip);
    advance(0.2 + EPS);
    EXPECT_EQ(hint->getParent(), nullptr) << "the hint is gone for good";
    // A second tap during the shrinking must neither win early nor disturb the animation.
    tap(centre(*game.headIceBag));
    EXPECT_FALSE(game.hasWon());

    // The win comes when the shrinking has ended, not with the tap.
    ASSERT_TRUE(advanceUntil([&] { return game.hasWon(); }, 3));
    EXPECT_EQ(game.animal->getPlayName(), bumphead::PATIENT_SMILE);
    // The bag and the bump are parts of the bear's own skeleton, so they are hidden as bones and
    // not removed as nodes.
    EXPECT_FALSE(game.animal->getBone(bumphead::ICE_BAG_BONE)->isVisible());
    EXPECT_FALSE(game.animal->getBone(bumphead::BUMP_BONE)->isVisible());
    ASSERT_TRUE(game.parcticle);
    EXPECT_EQ(game.parcticle->getPosition(), game.patientPosition() + stage::Vec2(0, 230));
    EXPECT_FLOAT_EQ(game.parcticle->getScale(), 0.8f);
    // The particle sound is counted after one more frame, as it need not have started in the frame
    // of the win.
    frames(1);
    EXPECT_EQ(playCount(treatment::PARTICLE_SOUND_1), 1);
    // The lobby is expected to be celebrating once three seconds have passed since the win.
    advance(3 + EPS);
    EXPECT_TRUE(lobby().isCelebrating());
}
