// The easing curves at known points, their exact end points, and the easing wrappers on a node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/core/Node.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

// Tests the easing curves and the actions built on them at three levels. A table pins single curve
// values, a sweep over the list from allCurves demands exact end points and finite values between
// them, and the fixture tests run wrapped actions on a node in the scene and read its position.
// Curve pairs a label for failure messages with a one-argument function, so families that also
// take a rate or period can share a loop with the plain curves.
struct Curve {
    const char* name;
    std::function<float(float)> f;
};

std::vector<Curve> allCurves() {
    using namespace easing;
    std::vector<Curve> curves = {
        {"exponentialIn", exponentialIn},
        {"exponentialOut", exponentialOut},
        {"exponentialInOut", exponentialInOut},
        {"sineIn", sineIn},
        {"sineOut", sineOut},
        {"sineInOut", sineInOut},
        {"backIn", backIn},
        {"backOut", backOut},
        {"backInOut", backInOut},
        {"bounceIn", bounceIn},
        {"bounceOut", bounceOut},
        {"bounceInOut", bounceInOut},
    };
    // The lambdas outlive the loop pass, so they capture the rate by value; a reference would
    // dangle. The labels leave the rate out, so a failure names the family but not which of the
    // four rates broke.
    for (float rate : {0.5f, 1.0f, 2.0f, 3.0f}) {
        curves.push_back({"easeIn", [rate](float t) { return easeIn(t, rate); }});
        curves.push_back({"easeOut", [rate](float t) { return easeOut(t, rate); }});
        curves.push_back({"easeInOut", [rate](float t) { return easeInOut(t, rate); }});
    }
    for (float period : {0.3f, 0.45f, 0.0f}) {
        curves.push_back({"elasticIn", [period](float t) { return elasticIn(t, period); }});
        curves.push_back({"elasticOut", [period](float t) { return elasticOut(t, period); }});
        curves.push_back({"elasticInOut", [period](float t) { return elasticInOut(t, period); }});
    }
    return curves;
}

}  // namespace

TEST(EaseCurves, KnownPoints) {
    using namespace easing;
    struct Case {
        const char* name;
        float value, expected;
    };
    // Many rows check each other by symmetry. bounceIn(0.5) is 1 - bounceOut(0.5) = 1 - 0.765625 =
    // 0.234375, and the in-out form squeezes that into its first half: bounceInOut(0.25) =
    // 0.234375 / 2 = 0.1171875. A change to one curve of a family therefore usually moves several
    // rows.
    const Case cases[] = {
        {"easeIn 0.5 rate 2", easeIn(0.5f, 2), 0.25f},
        {"easeOut 0.25 rate 2", easeOut(0.25f, 2), 0.5f},
        {"easeInOut 0.25 rate 2", easeInOut(0.25f, 2), 0.125f},
        {"easeInOut 0.75 rate 2", easeInOut(0.75f, 2), 0.875f},
        {"easeIn rate 1 is linear", easeIn(0.3f, 1), 0.3f},
        {"exponentialIn 0.5", exponentialIn(0.5f), 0.03125f},
        {"exponentialOut 0.5", exponentialOut(0.5f), 0.96875f},
        {"exponentialInOut 0.25", exponentialInOut(0.25f), 0.015625f},
        {"exponentialInOut 0.75", exponentialInOut(0.75f), 0.984375f},
        {"sineIn 0.5", sineIn(0.5f), 0.2928932f},
        {"sineOut 0.5", sineOut(0.5f), 0.7071068f},
        {"sineInOut 0.25", sineInOut(0.25f), 0.1464466f},
        {"backIn 0.5 pulls back", backIn(0.5f), -0.0876975f},
        {"backOut 0.5 overshoots", backOut(0.5f), 1.0876975f},
        {"backInOut 0.25", backInOut(0.25f), -0.0996818f},
        {"backInOut 0.75", backInOut(0.75f), 1.0996818f},
        {"bounceOut 0.5", bounceOut(0.5f), 0.765625f},
        {"bounceOut 0.2 first arc", bounceOut(0.2f), 0.3025f},
        {"bounceOut 0.95 last arc", bounceOut(0.95f), 0.9845313f},
        {"bounceIn 0.5", bounceIn(0.5f), 0.234375f},
        {"bounceInOut 0.25", bounceInOut(0.25f), 0.1171875f},
        {"bounceInOut 0.75", bounceInOut(0.75f), 0.8828125f},
        {"elasticIn 0.5", elasticIn(0.5f, 0.3f), -0.015625f},
        {"elasticOut 0.5", elasticOut(0.5f, 0.3f), 1.015625f},
        {"elasticInOut 0.75", elasticInOut(0.75f, 0.3f), 1.0078125f},
        {"elasticOut 0.5 period 0.45", elasticOut(0.5f, 0.45f), 0.9760611f},
    };
    // The tolerance leaves room for expected values rounded to seven decimals, such as 0.2928932,
    // plus float error.
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 2e-6f) << c.name;
}

TEST(EaseCurves, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const auto& c : allCurves()) {
        // Exact equality is deliberate. The bare formula 2^(10(t - 1)) gives about 0.00098 at t =
        // 0, so an exponential curve without special handling of its ends would fail here.
        EXPECT_EQ(c.f(0), 0.0f) << c.name;
        EXPECT_EQ(c.f(1), 1.0f) << c.name;
        // And stays finite on the way (a period of 0 means the default, not a division by zero).
        for (float t = 0.05f; t < 1; t += 0.05f)
            EXPECT_TRUE(std::isfinite(c.f(t))) << c.name << " at " << t;
    }
}

class EaseActions : public test::EngineFixture {};

TEST_F(EaseActions, WrappersRunTheirActionAlongTheCurveAndEndExactly) {
    using namespace easing;
    struct Case {
        const char* name;
        // Curves and wrappers share names such as easeIn, and the argument type picks the
        // overload: an action gives a new action, a float gives the curve's value.
        std::function<std::shared_ptr<ActionInterval>(std::shared_ptr<ActionInterval>)> wrap;
        float halfWay;  // the curve at t = 0.5
    };
    // The in-out rows use a literal 0.5 because those curves are symmetric about their midpoint.
    // The elastic rows without a period are compared with the curve at 0.3, which pins the
    // wrappers' default period.
    const Case cases[] = {
        {"in", [](auto a) { return easeIn(a, 3); }, easeIn(0.5f, 3)},
        {"out", [](auto a) { return easeOut(a, 3); }, easeOut(0.5f, 3)},
        {"inOut", [](auto a) { return easeInOut(a, 3); }, 0.5f},
        {"exponentialIn", [](auto a) { return easeExponentialIn(a); }, exponentialIn(0.5f)},
        {"exponentialOut", [](auto a) { return easeExponentialOut(a); }, exponentialOut(0.5f)},
        {"exponentialInOut", [](auto a) { return easeExponentialInOut(a); }, 0.5f},
        {"sineIn", [](auto a) { return easeSineIn(a); }, sineIn(0.5f)},
        {"sineOut", [](auto a) { return easeSineOut(a); }, sineOut(0.5f)},
        {"sineInOut", [](auto a) { return easeSineInOut(a); }, 0.5f},
        {"backIn", [](auto a) { return easeBackIn(a); }, backIn(0.5f)},
        {"backOut", [](auto a) { return easeBackOut(a); }, backOut(0.5f)},
        {"backInOut", [](auto a) { return easeBackInOut(a); }, 0.5f},
        {"bounceIn", [](auto a) { return easeBounceIn(a); }, bounceIn(0.5f)},
        {"bounceOut", [](auto a) { return easeBounceOut(a); }, bounceOut(0.5f)},
        {"bounceInOut", [](auto a) { return easeBounceInOut(a); }, 0.5f},
        {"elasticIn", [](auto a) { return easeElasticIn(a); }, elasticIn(0.5f, 0.3f)},
        {"elasticOut", [](auto a) { return easeElasticOut(a); }, elasticOut(0.5f, 0.3f)},
        {"elasticOut period 0.45", [](auto a) { return easeElasticOut(a, 0.45f); }, elasticOut(0.5f, 0.45f)},
        {"elasticInOut", [](auto a) { return easeElasticInOut(a); }, 0.5f},
        // The plain bases run their action unchanged.
        {"rateAction", [](auto a) { return easeRateAction(a, 3); }, 0.5f},
        {"bounce", [](auto a) { return easeBounce(a); }, 0.5f},
        {"elastic", [](auto a) { return easeElastic(a); }, 0.5f},
    };
    for (const auto& c : cases) {
        // A fresh node for each case starts at x = 0, so the position halfway is simply 100 times
        // the curve's value.
        auto n = Node::create();
        scene->addChild(n);
        auto eased = c.wrap(moveTo(1, {100, 0}));
        EXPECT_FLOAT_EQ(eased->getDuration(), 1) << c.name;
        n->runAction(eased);
        advance(0.5);
        // Values outside 0 to 1 must reach the move unclamped: backOut gives about 1.0877 at 0.5,
        // so x should be near 108.77, past the target.
        EXPECT_NEAR(n->getPositionX(), 100 * c.halfWay, 0.01f) << c.name;
        advance(0.5);
        // Exact again: any residue from the curve or the move at the end would leave the node
        // beside its target.
        EXPECT_EQ(n->getPositionX(), 100) << c.name;
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
    }
}

// backOut rises above 1 and then falls back to it, so the sequence is driven past its end and then
// backwards. That must neither fire the call a second time nor carry the node beyond 20.
TEST_F(EaseActions, AnEasedSequenceFiresItsCallsOnceAndEndsExactly) {
    auto n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->runAction(
        easeBackOut(sequence({moveBy(0.5f, {10, 0}), callFunc([&] { ++calls; }), moveBy(0.5f, {10, 0})})));
    float highest = 0;
    // Sixty single steps cover the one-second sequence. Stepping one frame at a time lets the
    // maximum catch a brief overshoot that a look at the final position would miss; unclamped, the
    // halfway point alone would reach about 21.75.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        highest = std::max(highest, n->getPositionX());
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getPositionX(), 20);
    EXPECT_LE(highest, 20) << "a sequence only moves forward, to its end";
}
