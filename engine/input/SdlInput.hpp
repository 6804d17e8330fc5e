// SdlInput: turns SDL's events into the engine's input. The mouse (left button) and touchscreen
// fingers become the one-finger touch stream, in design points; Escape, Backspace and the Android
// back key become the "back" key; minimising and restoring the window (or the phone's app
// life-cycle events) become the background and foreground events; a resized window refits the
// design area. Only the first finger down counts until it is lifted.
//
// Moves are handed on at most once a frame, the latest position, as phones deliver them (a desktop
// mouse reports up to a thousand a second, and the games' rules count per event): a move waits
// until the next other event or flushMoves(), which the runner calls after each frame's events.
// While the button is held the mouse is captured, so a release outside the window still ends the
// touch; losing the focus, leaving the window uncaptured or going to the background ends a touch
// in progress where the finger was.
#pragma once

#include <SDL.h>

#include "engine/core/Geometry.hpp"

namespace stage {

class SdlInput {
  public:
    // Handles one event. Returns false when the event asks the program to end (window closed).
    bool handle(const SDL_Event& event);

    // Window pixels (y down) to design points (y up), for a window of the given pixel size.
    static Vec2 pixelsToPoints(float px, float py, int windowWidth, int windowHeight);
    // The way back: design points to window pixels.
    static Vec2 pointsToPixels(Vec2 point, int windowWidth, int windowHeight);

    // Window size used for mouse conversion; kept up to date by resize events.
    void setWindowSize(int width, int height);

    // Hands on the move that waits, if any.
    void flushMoves();

  private:
    void touch(int phase, Vec2 point);
    // The move waits for the end of the frame.
    void move(Vec2 point);
    // The finger leaves where it last was (focus lost, the window left, the background).
    void endTouch();
    void pressMouse(bool down);

    int windowWidth_ = 1136, windowHeight_ = 640;
    bool mouseDown_ = false;
    bool captured_ = false;
    bool pendingMove_ = false;
    Vec2 lastPoint_;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool background_ = false;
};

}  // namespace stage
