/*
 * Turns SDL events into one touch at a time for the Director's dispatcher, plus the "back" key and
 * background/foreground changes. Presses and releases go out at once, while motion is only stored
 * and goes out when flushMoves() runs, which handle() does before any event that is not motion.
 * Mouse and finger share the last point and the waiting move, so either can be ended by endTouch()
 * without coordinates of its own.
 */
#include "engine/input/SdlInput.hpp"

#include "engine/core/Director.hpp"
#include "engine/input/AppEvents.hpp"

namespace stage {
namespace {

enum Phase { BEGAN, MOVED, ENDED };

}  // namespace

// SDL counts y down from the top, the design area counts up from the bottom. With an 800×600
// window, a 1600×1200 frame, scale 2 and no bars, pixel (100, 50) becomes frame (200, 100) and
// then point (100, 550).
Vec2 SdlInput::pixelsToPoints(float px, float py, int windowWidth, int windowHeight) {
    // Window pixels to the frame's (a sharp screen's frame has more), then into the design area
    // between its bars.
    const auto& director = Director::instance();
    const Size frame = director.getFrameSize();
    const float fx = px * frame.width / static_cast<float>(windowWidth);
    const float fy = py * frame.height / static_cast<float>(windowHeight);
    const float scale = director.getContentScale();
    return {fx / scale - director.getLeftBar(), (frame.height - fy) / scale - director.getBottomBar()};
}

// The inverse of pixelsToPoints, undoing its steps in reverse: point (100, 550) in that example
// gives pixel (100, 50) again.
Vec2 SdlInput::pointsToPixels(Vec2 point, int windowWidth, int windowHeight) {
    const auto& director = Director::instance();
    const Size frame = director.getFrameSize();
    const float scale = director.getContentScale();
    const float fx = (point.x + director.getLeftBar()) * scale;
    const float fy = frame.height - (point.y + director.getBottomBar()) * scale;
    return {fx * static_cast<float>(windowWidth) / frame.width,
            fy * static_cast<float>(windowHeight) / frame.height};
}

void SdlInput::setWindowSize(int width, int height) {
    // pixelsToPoints divides by these sizes, so an empty size is refused and the previous one
    // stays.
    if (width <= 0 || height <= 0) return;
    windowWidth_ = width;
    windowHeight_ = height;
}

void SdlInput::flushMoves() {
    if (!pendingMove_) return;
    // Cleared before the call, so a flush reached from within it does not send the move twice.
    pendingMove_ = false;
    touch(MOVED, lastPoint_);
}

// Overwrites a move still waiting: motions to x = 10, 20 and 30 followed by a release send one
// MOVED at 30, then ENDED.
void SdlInput::move(Vec2 point) {
    lastPoint_ = point;
    pendingMove_ = true;
}

// SDL_CaptureMouse answers 0 on success, so captured_ is true only while a capture holds; a failed
// release leaves it true.
void SdlInput::pressMouse(bool down) {
    mouseDown_ = down;
    // Unsupported by some video drivers (the dummy one, some Wayland set-ups): then leaving the
    // window ends the drag instead.
    if (down)
        captured_ = SDL_CaptureMouse(SDL_TRUE) == 0;
    else if (captured_)
        captured_ = SDL_CaptureMouse(SDL_FALSE) != 0;
}

void SdlInput::endTouch() {
    // With nothing held there is no touch to end, so repeated calls send a single ENDED.
    if (!mouseDown_ && !fingerDown_) return;
    if (mouseDown_) pressMouse(false);
    fingerDown_ = false;
    pendingMove_ = false;
    touch(ENDED, lastPoint_);
}

void SdlInput::touch(int phase, Vec2 point) {
    lastPoint_ = point;
    auto& touches = Director::instance().touchDispatcher();
    switch (phase) {
        case BEGAN:
            touches.touchBegan(point);
            break;
        case MOVED:
            touches.touchMoved(point);
            break;
        default:
            touches.touchEnded(point);
            break;
    }
}

bool SdlInput::handle(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION;
    // Any other event comes after the move that waits.
    if (!motion) flushMoves();
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can repeat a finger as a mouse with this id; taking both would begin the touch
            // twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            pressMouse(true);
            touch(BEGAN, pixelsToPoints(event.button.x, event.button.y, windowWidth_, windowHeight_));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            move(pixelsToPoints(event.motion.x, event.motion.y, windowWidth_, windowHeight_));
            break;
        // A release whose press endTouch() has already ended, for instance on focus loss, is
        // dropped here.
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            pressMouse(false);
            touch(ENDED, pixelsToPoints(event.button.x, event.button.y, windowWidth_, windowHeight_));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = event.tfinger;
            // Finger positions are fractions of the window: 0.5 across 800 pixels is 400.
            Vec2 p = pixelsToPoints(f.x * windowWidth_, f.y * windowHeight_, windowWidth_, windowHeight_);
            if (event.type == SDL_FINGERDOWN) {
                if (fingerDown_) break;  // one finger at a time
                fingerDown_ = true;
                // Moves and lifts of other fingers fail the id test below and are ignored.
                finger_ = f.fingerId;
                touch(BEGAN, p);
            } else if (fingerDown_ && f.fingerId == finger_) {
                if (event.type == SDL_FINGERUP) {
                    fingerDown_ = false;
                    touch(ENDED, p);
                } else {
                    move(p);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
            // A held key counts as one press.
            if (event.key.repeat) break;
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE ||
                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                Director::instance().dispatchKey("back");
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                (event.window.event == SDL_WINDOWEVENT_LEAVE && mouseDown_ && !captured_)) {
                endTouch();
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
                // Ends the touch before listeners run and clears the held flags, so a late release
                // sends no second ENDED.
                endTouch();
                background_ = true;
                AppEvents::instance().dispatch(AppEvent::Background);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && background_) {
                background_ = false;
                AppEvents::instance().dispatch(AppEvent::Foreground);
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                setWindowSize(event.window.data1, event.window.data2);
                Director::instance().setFrameSize(event.window.data1, event.window.data2);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            endTouch();
            // Minimizing may have reported this already; background_ keeps it to one Background
            // per Foreground.
            if (!background_) {
                background_ = true;
                AppEvents::instance().dispatch(AppEvent::Background);
            }
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (background_) {
                background_ = false;
                AppEvents::instance().dispatch(AppEvent::Foreground);
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace stage
