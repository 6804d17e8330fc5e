/*
 * Checks easing curves against fixed samples, then the sampling of a keyframe track and the
 * blending of two poses. Easing turns progress through a segment into a weight, and sampling
 * applies that weight to the two keys around a frame. Blending takes its weight directly from the
 * caller and treats the discrete values differently from sampling.
 */
#include <gtest/gtest.h>

#include "engine/armature/BonePose.hpp"
#include "engine/armature/TweenEasing.hpp"

using namespace stage;

TEST(TweenEasing, CurvesMatchTheFormatTable) {
    struct Case {
        const char* name;
        float u, w;
    };
    // The samples reach different branches of the piecewise curves. quadInOut gives 2 * 0.25^2 =
    // 0.125 in its first half and 1 - 2 * 0.25^2 = 0.875 in its second; the three bounceOut inputs
    // fall on three different arcs. step stays at 0 until u reaches 1.
    const Case cases[] = {
        {"linear", 0.25f, 0.25f},         {"sineIn", 0.5f, 0.2928932f}, {"sineOut", 0.5f, 0.7071068f},
        {"sineInOut", 0.25f, 0.1464466f}, {"quadIn", 0.5f, 0.25f},      {"quadOut", 0.5f, 0.75f},
        {"quadInOut", 0.25f, 0.125f},     {"quadInOut", 0.75f, 0.875f}, {"backOut", 0.5f, 1.0876975f},
        {"bounceOut", 0.5f, 0.765625f},   {"bounceOut", 0.2f, 0.3025f}, {"bounceOut", 0.9f, 0.988125f},
        {"elasticOut", 0.5f, 1.015625f},  {"step", 0.99f, 0.0f},        {"step", 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        auto easing = tweenEasingFromName(c.name);
        ASSERT_TRUE(easing) << c.name;
        EXPECT_NEAR(easeTween(*easing, c.u), c.w, 1e-5) << c.name << " at " << c.u;
    }
    const char* all[] = {"linear",  "sineIn",    "sineOut", "sineInOut", "quadIn",
                         "quadOut", "quadInOut", "backOut", "bounceOut", "elasticOut"};
    // Each of these names also stands in the table above, where ASSERT_TRUE ends the test if the
    // lookup fails, so the results can be dereferenced here unchecked.
    for (const char* name : all) {
        EXPECT_NEAR(easeTween(*tweenEasingFromName(name), 0), 0, 1e-6) << name;
        EXPECT_NEAR(easeTween(*tweenEasingFromName(name), 1), 1, 1e-6) << name;
    }
    // The lookup is case-sensitive.
    EXPECT_FALSE(tweenEasingFromName("Linear"));
    EXPECT_FALSE(tweenEasingFromName(""));
}

namespace {

// One scale serves both axes, and fields without a parameter keep their defaults. The easing
// shapes the segment that starts at this key, not the one that leads to it.
Keyframe key(int frame, float x, float rotation, float scale, float opacity, int display, int z, bool visible,
             TweenEasing ease) {
    Keyframe k;
    k.frame = frame;
    k.x = x;
    k.rotation = rotation;
    k.scaleX = k.scaleY = scale;
    k.opacity = opacity;
    k.display = display;
    k.z = z;
    k.visible = visible;
    k.ease = ease;
    return k;
}

}  // namespace

TEST(BonePose, SamplingInterpolatesAndSteps) {
    const std::vector<Keyframe> track = {
        key(4, 0, 0, 1, 255, 0, 1, true, TweenEasing::QUAD_IN),
        key(12, 80, 350, 2, 55, 1, 7, false, TweenEasing::STEP),
        key(20, -10, 0, 1, 0, 2, 3, true, TweenEasing::LINEAR),
    };
    // Before the first key and after the last: those keys' values.
    EXPECT_FLOAT_EQ(sampleTrack(track, 0).x, 0);
    EXPECT_EQ(sampleTrack(track, 25).display, 2);
    EXPECT_FLOAT_EQ(sampleTrack(track, 25).x, -10);
    // Halfway through the quad-in segment: w = 0.25.
    BonePose mid = sampleTrack(track, 8);
    // Frame 8 is (8 - 4) / (12 - 4) = 0.5 of the way, which quad-in turns into 0.25: x = 0 + 80 *
    // 0.25 = 20, and opacity = 255 - 200 * 0.25 = 205.
    EXPECT_FLOAT_EQ(mid.x, 20);
    EXPECT_FLOAT_EQ(mid.rotation, 87.5f);  // a plain number: towards 350, not -10
    EXPECT_FLOAT_EQ(mid.scaleX, 1.25f);
    EXPECT_FLOAT_EQ(mid.opacity, 205);
    // Discrete values belong to the segment's first key.
    EXPECT_EQ(mid.display, 0);
    EXPECT_EQ(mid.z, 1);
    EXPECT_TRUE(mid.visible);
    // Exactly on a key: that key.
    BonePose on = sampleTrack(track, 12);
    EXPECT_FLOAT_EQ(on.x, 80);
    EXPECT_EQ(on.display, 1);
    EXPECT_FALSE(on.visible);
    // A step segment holds until the next key.
    EXPECT_FLOAT_EQ(sampleTrack(track, 19.9).x, 80);
    EXPECT_EQ(sampleTrack(track, 20).z, 3);
}

TEST(BonePose, BlendMixesContinuousValuesAndSwitchesTheRest) {
    BonePose from, to;
    from.x = 10;
    from.scaleY = 2;
    from.opacity = 255;
    from.display = 0;
    to.x = 30;
    to.scaleY = 1;
    to.opacity = 55;
    to.display = 1;
    to.z = 4;
    to.visible = false;
    // The weight is the share of the second pose: x = 10 * 0.75 + 30 * 0.25 = 15.
    BonePose quarter = blendPose(from, to, 0.25f);
    EXPECT_FLOAT_EQ(quarter.x, 15);
    EXPECT_FLOAT_EQ(quarter.scaleY, 1.75f);
    EXPECT_FLOAT_EQ(quarter.opacity, 205);
    // Unlike sampling, which holds the first key's discrete values, a blend already shows those of
    // the target at a quarter of the way.
    EXPECT_EQ(quarter.display, 1);
    EXPECT_EQ(quarter.z, 4);
    EXPECT_FALSE(quarter.visible);
    // Compared with ==, not a tolerance: a finished blend must leave no rounding residue of the
    // old pose.
    EXPECT_EQ(blendPose(from, to, 1), to);
}
