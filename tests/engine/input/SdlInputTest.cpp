/*
 * Feeds hand-built SDL events to SdlInput and checks what comes out: touches and back keys at a
 * node, background and foreground notices at AppEvents, and conversions between window pixels and
 * design points. Small builders fill in the event fields the tests need, so no real mouse or
 * window has to act. An event goes through SdlInput::handle, and a node in the fixture's scene
 * logs the touch or key that reaches it. Frame size and width limits live in the shared Director,
 * so the conversion tests, which run without the fixture, set them back at their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/AppEvents.hpp"
#include "engine/input/SdlInput.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

// Coordinates are window pixels with y counted downwards. A `which` of 0 marks a real mouse, as
// SDL gives mouse events made from a finger the id SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The held-button mask in `motion.state` is not filled in, so a drag can be told only from the
// press handled before it.
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Only the scancode is set, not the key symbol, so the tests rely on keys being matched by
// scancode.
SDL_Event key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    return e;
}

// `w` and `h` matter for a size change only; the other window events leave them at 0.
SDL_Event window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

class SdlInputTest : public test::EngineFixture {};

}  // namespace

TEST(SdlInputConversion, PixelsBecomeDesignPointsWithYUp) {
    // 640 points map to the pixel height; a 1280 × 720 window is 1137.8 × 640 points.
    Director::instance().setFrameSize(1280, 720);
    // The scale is 720 / 640 = 1.125 pixels a point, so x is 640 / 1.125 = 568.89, and the top
    // pixel row becomes y = 640.
    Vec2 p = SdlInput::pixelsToPoints(640, 0, 1280, 720);
    EXPECT_NEAR(p.x, 568.89f, 0.01f);
    EXPECT_NEAR(p.y, 640, 0.01f);
    p = SdlInput::pixelsToPoints(0, 720, 1280, 720);
    EXPECT_NEAR(p.y, 0, 0.01f);
    // A sharp screen's frame has twice the window's pixels: the same points.
    Director::instance().setFrameSize(2560, 1440);
    EXPECT_NEAR(SdlInput::pixelsToPoints(640, 0, 1280, 720).x, 568.89f, 0.01f);
    // There and back must give the same pixel, even while the frame has twice the window's size.
    const Vec2 back = SdlInput::pointsToPixels(SdlInput::pixelsToPoints(640, 7, 1280, 720), 1280, 720);
    EXPECT_NEAR(back.x, 640, 0.01f);
    EXPECT_NEAR(back.y, 7, 0.01f);
    Director::instance().setFrameSize(1136, 640);
}

TEST_F(SdlInputTest, MouseDragReachesTheNodeAsOneTouch) {
    auto node = Node::create();
    node->setContentSize({100, 100});
    node->setPosition(0, 0);
    node->setTouchEnabled(true);
    std::vector<std::string> seen;
    node->setTouchHandler([&](const TouchEvent& t) {
        seen.push_back(t.name());
        return true;
    });
    scene->addChild(node);
    SdlInput input;
    input.setWindowSize(1136, 640);
    // With one pixel to a point, pixel row 600 is y = 40, inside the node.
    input.handle(mouseMotion(10, 600));  // no button held: not a touch
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 600));
    input.handle(mouseMotion(20, 590));
    // The release is also inside, at (20, 50), so the touch ends rather than being cancelled. It
    // delivers the waiting move first, without a call to flushMoves.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 20, 590));
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(SdlInputTest, BackKeysAndWindowEvents) {
    auto node = Node::create();
    int backs = 0;
    node->setKeyHandler([&](const std::string& k) { backs += k == "back"; });
    scene->addChild(node);
    std::vector<std::string> app;
    AppEvents::instance().removeAllListeners();
    AppEvents::instance().addListener(AppEvent::Background, 1, [&] { app.push_back("bg"); });
    AppEvents::instance().addListener(AppEvent::Foreground, 1, [&] { app.push_back("fg"); });
    SdlInput input;
    // The letter A is the counter-example: four keys go in, three count as back.
    for (auto code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_A})
        input.handle(key(code));
    EXPECT_EQ(backs, 3);
    input.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    input.handle(window(SDL_WINDOWEVENT_MINIMIZED));  // already in the background
    input.handle(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(app, (std::vector<std::string>{"bg", "fg"}));
    input.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
    // The running scene keeps its shape, fitted between bars, until the next one is built.
    EXPECT_FLOAT_EQ(Director::instance().getVisibleSize().width, 1136);
    // The width sets the scale: 768 pixels are 768 * 1136 / 1024 = 852 points high, which leaves
    // 212 over, 106 for each bar.
    EXPECT_NEAR(Director::instance().getBottomBar(), (768 * 1136.0f / 1024 - 640) / 2, 0.01f);
    Director::instance().adoptFrameShape();
    // The new shape is 640 * 1024 / 768 = 853.33 points wide.
    EXPECT_NEAR(Director::instance().getVisibleSize().width, 853.33f, 0.01f);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input.handle(quit));
    // The listeners refer to the local `app`, so they must be gone before it is.
    AppEvents::instance().removeAllListeners();
}

TEST(SdlInputConversion, AFrameWiderThanTheDesignAreaShowsItBetweenBarsAndTouchesLandInIt) {
    auto& director = stage::Director::instance();
    director.setMaxVisibleWidth(1387);
    struct Case {
        int w, h;
        float visible, bar;
    };
    // 1136 × 640 and 2.17 : 1 fill the frame; a 20 : 9 phone and a stretched window get bars.
    for (Case c : {Case{1136, 640, 1136, 0}, Case{1387, 640, 1387, 0}, Case{2400, 1080, 1387, 17.6f},
                   Case{3000, 640, 1387, 806.5f}}) {
        // For 2400 x 1080 the scale is 1.6875, the frame 1422.2 points wide, and (1422.2 - 1387) /
        // 2 = 17.6 goes to each side.
        director.setFrameSize(c.w, c.h);
        EXPECT_NEAR(director.getVisibleSize().width, c.visible, 0.05f) << c.w << " x " << c.h;
        EXPECT_NEAR(director.getLeftBar(), c.bar, 0.05f) << c.w << " x " << c.h;
        // The design area's left edge is where the bar ends.
        float barPixels = c.bar * static_cast<float>(c.h) / 640;
        EXPECT_NEAR(SdlInput::pixelsToPoints(barPixels, 0, c.w, c.h).x, 0, 0.05f);
    }
    director.setMaxVisibleWidth(0);
    director.setFrameSize(1136, 640);
}

TEST(SdlInputConversion, AFrameNarrowerThanFourToThreeFitsItsWidthWithBarsAboveAndBelow) {
    auto& director = stage::Director::instance();
    director.setMinVisibleWidth(640.0f * 4 / 3);
    struct Case {
        int w, h;
        float bottomBar;
    };
    // 4 : 3 fills the frame; 640 x 690 and 400 x 690 windows, and a phone held upright, get bars.
    for (Case c : {Case{1024, 768, 0}, Case{640, 690, 140}, Case{400, 690, 416}, Case{1080, 2340, 604.44f}}) {
        // For 640 x 690 the scale is 640 / 853.33 = 0.75, the frame 920 points high, and (920 -
        // 640) / 2 = 140 goes below.
        director.setFrameSize(c.w, c.h);
        EXPECT_NEAR(director.getVisibleSize().width, 853.33f, 0.05f) << c.w << " x " << c.h;
        EXPECT_EQ(director.getLeftBar(), 0);
        EXPECT_NEAR(director.getBottomBar(), c.bottomBar, 0.1f) << c.w << " x " << c.h;
        EXPECT_NEAR(director.getContentScale(), c.w / (640.0f * 4 / 3), 1e-4f);
        // The window's centre is the design area's, its left edge x = 0.
        const Vec2 centre = SdlInput::pixelsToPoints(c.w / 2.0f, c.h / 2.0f, c.w, c.h);
        EXPECT_NEAR(centre.x, 426.67f, 0.05f);
        EXPECT_NEAR(centre.y, 320, 0.05f);
        EXPECT_NEAR(SdlInput::pixelsToPoints(0, c.h / 2.0f, c.w, c.h).x, 0, 0.01f);
    }
    director.setMinVisibleWidth(0);
    director.setFrameSize(1136, 640);
}

TEST_F(SdlInputTest, MovesReachTheGameOnceAFrameAtTheLatestPointAndBeforeAnyOtherEvent) {
    auto node = Node::create();
    node->setContentSize({1136, 640});
    node->setTouchEnabled(true);
    std::vector<std::pair<std::string, float>> seen;
    node->setTouchHandler([&](const TouchEvent& t) {
        seen.push_back({t.name(), t.point.x});
        return true;
    });
    scene->addChild(node);
    SdlInput input;
    input.setWindowSize(1136, 640);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300));
    for (int x = 101; x <= 116; ++x)  // a thousand a second: sixteen in one frame
        input.handle(mouseMotion(x, 300));
    EXPECT_EQ(seen.size(), 1u) << "nothing before the frame's end";
    input.flushMoves();
    input.flushMoves();  // nothing more waits
    input.handle(mouseMotion(117, 300));
    input.handle(mouseMotion(118, 300));
    // The release itself pushes out the waiting move to 118, and 117 is dropped, so the game sees
    // the last point before the end.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 118, 300));
    const std::vector<std::pair<std::string, float>> expected{
        {"began", 100}, {"moved", 116}, {"moved", 118}, {"ended", 118}};
    EXPECT_EQ(seen, expected);
}

TEST_F(SdlInputTest, LosingTheFocusOrMinimisingMidDragEndsTheTouchWhereTheFingerWas) {
    auto node = Node::create();
    node->setContentSize({1136, 640});
    node->setTouchEnabled(true);
    std::vector<std::pair<std::string, float>> seen;
    node->setTouchHandler([&](const TouchEvent& t) {
        seen.push_back({t.name(), t.point.x});
        return true;
    });
    scene->addChild(node);
    AppEvents::instance().removeAllListeners();
    for (Uint8 what : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_MINIMIZED),
                       Uint8(SDL_WINDOWEVENT_LEAVE)}) {
        seen.clear();
        // A new SdlInput each round keeps a held button or waiting move from reaching the next
        // case.
        SdlInput input;
        input.setWindowSize(1136, 640);
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300));
        // Still inside the 1136-point node, so the end is not a cancel. The move is left waiting,
        // and the window event has to deliver it first.
        input.handle(mouseMotion(1130, 300));
        input.handle(window(what));  // the dummy driver cannot capture the mouse: leaving ends it too
        // The touch is over by now, so this release must add nothing to the log.
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, 1300, 300));  // the release comes later, or never
        const std::vector<std::pair<std::string, float>> expected{
            {"began", 100}, {"moved", 1130}, {"ended", 1130}};
        EXPECT_EQ(seen, expected) << int(what);
        // The log shows only what the node heard; this checks that the dispatcher has let go of
        // the touch too.
        EXPECT_FALSE(Director::instance().touchDispatcher().isTouchActive());
        // Brings the app back after the minimised round, so the next case starts in the
        // foreground.
        input.handle(window(SDL_WINDOWEVENT_RESTORED));
    }
    AppEvents::instance().removeAllListeners();
}
