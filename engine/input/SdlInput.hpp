// SdlInput: turns SDL's events into the engine's input. The mouse (left button) and touchscreen
// fingers become the one-finger touch stream, in design points; Escape, Backspace and the Android
// back key become the "back" key; minimising and restoring the window (or the phone's app
// life-cycle events) become the background and foreground events; a resized window refits the
// design area. Only the first finger down counts until it is lifted.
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

  private:
    void touch(int phase, Vec2 point);

    int windowWidth_ = 1136, windowHeight_ = 640;
    bool mouseDown_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool background_ = false;
};

}  // namespace stage
