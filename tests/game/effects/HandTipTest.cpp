/*
 * Checks a finger hint that shows the player where to tap or slide, in rounds of six seconds. A
 * hint is built hidden; fingerSeqAct() starts the tap rounds and fingerMoved() the slide rounds,
 * and each round draws one of the given spots. fingerDel() ends either kind by fading the finger
 * and taking it out of the scene. The cases step the fixture's clock, so their waits must add up
 * to whole rounds wherever they sample the same moment of successive rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/effects/HandTip.hpp"
#include "game/wrapper/FigureFixture.hpp"

namespace {

class HandTipTest : public figure_test::FigureFixture {
  protected:
    // movePos runs parallel to spots, one horizontal distance for each; without it a slide goes 70
    // to the right.
    HandTip::Ptr addHint(std::vector<stage::Vec2> spots,
                         std::optional<std::vector<float>> movePos = std::nullopt) {
        auto hint = HandTip::create(std::move(spots), std::move(movePos));
        scene->addChild(hint, 50);
        return hint;
    }
    // Both tests are needed: a node faded to opacity 0 may still be flagged visible.
    static bool seen(const HandTip& hint) { return hint.isVisible() && hint.getOpacity() > 0; }

    // For every frame of `seconds` after now, whether the finger could be seen, by time into the run.
    std::vector<std::pair<double, bool>> watch(const HandTip& hint, double seconds) {
        std::vector<std::pair<double, bool>> out;
        double start = now();
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (now() - start < seconds - 1e-9) {
            frames(1);
            out.push_back({now() - start, seen(hint)});
        }
        return out;
    }
};

TEST_F(HandTipTest, TheGamesFingerRigPlaysTheTap) {
    auto& registry = stage::ArmatureRegistry::instance();
    // Cleared so that the rig in use is the one loaded next, not one registered earlier.
    registry.clear();
    ASSERT_TRUE(registry.addArmatureFile(std::string("phone_en_pic/") + HAND_TIP_FILE));
    auto hint = addHint({{300, 200}});
    hint->fingerSeqAct();
    advance(1);
    EXPECT_TRUE(hint->getAnimation()->isPlaying());
    EXPECT_GT(hint->getContentSize().width, 0);
}

TEST_F(HandTipTest, IsBuiltHiddenAndUnplaced) {
    auto hint = addHint({{100, 100}});
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->getPosition(), stage::Vec2(0, 0));
    // Longer than a full round, which shows that joining the scene starts nothing by itself.
    advance(7);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->fingerSeq, nullptr);
}

TEST_F(HandTipTest, TapCycleIsSeenForTheFirstThreePointThreeSecondsOfEverySix) {
    auto hint = addHint({{300, 200}});
    hint->fingerSeqAct();
    EXPECT_FLOAT_EQ(hint->getScale(), 0.5f);
    EXPECT_EQ(hint->getPosition(), stage::Vec2(300, 200));
    EXPECT_EQ(hint->getPlayName(), HAND_TIP_TAP_MOVEMENT);
    EXPECT_FLOAT_EQ(hint->getSpeedScale(), 0.8f);
    for (auto [t, visible] : watch(*hint, 18)) {
        double into = std::fmod(t, 6.0);
        // Frames within 0.02 s of a change are skipped, since the switch may land on either side
        // of them. Elsewhere the place in the round decides: t = 9.5 gives 3.5, past 3.3, so the
        // finger must be hidden.
        if (std::fabs(into - 3.3) > 0.02 && into > 0.02 && into < 5.98) {
            EXPECT_EQ(visible, into < 3.3) << "at " << t;
        }
    }
    // At 2.5 s of a cycle the tap has stopped on its frame 0.
    advance(2.6);  // 20.6 s: 2.6 s into the fourth cycle
    EXPECT_FALSE(hint->getAnimation()->isPlaying());
    EXPECT_EQ(hint->getAnimation()->getCurrentFrameIndex(), 0);
    EXPECT_TRUE(seen(*hint));  // fading out
}

TEST_F(HandTipTest, EachCycleDrawsOneOfTheSpots) {
    std::vector<stage::Vec2> spots{{100, 100}, {400, 250}, {700, 500}};
    auto hint = addHint(spots);
    hint->fingerSeqAct();
    std::multiset<float> xs;
    for (int cycle = 0; cycle < 60; ++cycle) {
        // Half a second in, the finger stands at its spot; 0.5 + 5.5 = 6 keeps each sample at the
        // same point of its round.
        advance(0.5);
        xs.insert(hint->getPositionX());
        advance(5.5);
    }
    for (const auto& spot : spots) {
        // An even draw gives about 20 of 60 for each spot, so a bound of 8 leaves ample room for
        // chance.
        EXPECT_GT(xs.count(spot.x), 8u) << spot.x;
    }
    // The three counts must make up all 60 samples, so no round put the finger anywhere else.
    EXPECT_EQ(xs.count(100) + xs.count(400) + xs.count(700), 60u);

    auto lonely = addHint({{50, 60}});
    lonely->fingerSeqAct();
    for (int cycle = 0; cycle < 5; ++cycle) {
        advance(0.5);
        EXPECT_EQ(lonely->getPosition(), stage::Vec2(50, 60));
        advance(5.5);
    }
}

TEST_F(HandTipTest, SlideCycleMovesByTheSpotsDistanceAndIsSeenForTwoPointThreeSeconds) {
    std::vector<stage::Vec2> spots{{200, 300}, {600, 100}};
    auto hint = addHint(spots, std::vector<float>{-65, 55});
    hint->fingerMoved();
    std::set<float> startXs;
    for (int cycle = 0; cycle < 12; ++cycle) {
        // Read exactly on the round's boundary, before the slide has moved the finger; a round not
        // lasting 6 s would break the exact comparison with the spots.
        stage::Vec2 start = hint->getPosition();
        ASSERT_TRUE(start == spots[0] || start == spots[1]);
        startXs.insert(start.x);
        EXPECT_FALSE(hint->getAnimation()->isPlaying());  // no movement in a slide
        for (auto [t, visible] : watch(*hint, 6)) {
            if (std::fabs(t - 2.3) > 0.02 && t > 0.02 && t < 5.98) {
                EXPECT_EQ(visible, t < 2.3) << "at " << t;
            }
        }
    }
    // With an even draw, twelve rounds on one and the same spot have a chance of 2 / 4096.
    EXPECT_EQ(startXs.size(), 2u);

    // The finger ends its slide, and stays, at spot x + its distance.
    for (int cycle = 0; cycle < 6; ++cycle) {
        stage::Vec2 start = hint->getPosition();
        // The distance belongs to the spot drawn: 200 - 65 = 135 or 600 + 55 = 655.
        float d = start == spots[0] ? -65.0f : 55.0f;
        advance(1.2);
        EXPECT_NEAR(hint->getPositionX(), start.x + d, 1e-3);
        EXPECT_FLOAT_EQ(hint->getPositionY(), start.y);
        // Now 4.2 s into the round, when the finger is hidden: it must not have jumped back. The
        // last 1.8 s complete the six.
        advance(3);
        EXPECT_NEAR(hint->getPositionX(), start.x + d, 1e-3);
        advance(1.8);
    }
}

TEST_F(HandTipTest, SlideWithoutDistancesGoesSeventyToTheRight) {
    auto hint = addHint({{10, 20}, {30, 40}});
    hint->fingerMoved();
    for (int cycle = 0; cycle < 4; ++cycle) {
        stage::Vec2 start = hint->getPosition();
        advance(1.1);
        EXPECT_NEAR(hint->getPositionX(), start.x + 70, 1e-3);
        advance(4.9);
    }
}

TEST_F(HandTipTest, FingerDelFadesAndLeavesAndNoCycleFollows) {
    struct Case {
        const char* name;
        double at;  // seconds into the first cycle
    };
    // The three moments cover the parts of a round: shown (before 3.3 s), hidden, and 0.1 s before
    // the next round is due.
    for (const Case& c :
         {Case{"while shown", 1.0}, Case{"in the pause", 4.0}, Case{"just before the next", 5.9}}) {
        SCOPED_TRACE(c.name);
        auto hint = addHint({{300, 200}});
        hint->fingerSeqAct();
        advance(c.at);
        hint->fingerDel();
        EXPECT_EQ(hint->fingerSeq, nullptr);
        // In the last case this crosses the boundary, 5.9 + 0.15 = 6.05 s, while the hint is still
        // in the scene.
        advance(0.15);
        EXPECT_EQ(hint->getParent(), scene.get());
        // Had the next cycle started at 6 s, the tap would be playing again.
        if (c.at > 5) {
            EXPECT_FALSE(hint->getAnimation()->isPlaying());
        }
        advance(0.1);
        // The hint is still attached 0.15 s after fingerDel() and must be detached by 0.25 s.
        EXPECT_EQ(hint->getParent(), nullptr);
        EXPECT_FALSE(hint->isVisible());
        // Once the test drops its own pointer nothing may own the hint any more; a leftover
        // sequence or callback holding it would keep it alive.
        std::weak_ptr<HandTip> gone = hint;
        hint.reset();
        EXPECT_TRUE(gone.expired());
    }
}

}  // namespace
