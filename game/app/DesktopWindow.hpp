// DesktopWindow: what the desktop build adds around the game's window: its title and icon, F11 for
// fullscreen, and the frame clock. A window steps the game by the real time each frame took,
// clamped so that a stall (a drag of the window, a slow disk) slows the game down for a moment
// instead of skipping it ahead, and at most 60 frames a second: a driver that claims vsync does
// not always wait for the screen (off-screen and some virtual displays). Headless runs step a
// fixed 1/60 s, as fast as they can, so every run is reproducible.
#pragma once

#include <chrono>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace desktop {

inline constexpr const char* WINDOW_TITLE = "Pelu's Clinic";
// Below res/: Pelu's face, as in the desktop's menu.
inline constexpr const char* WINDOW_ICON = "icons/128x128.png";

// A resizable window of that size in pixels with the game's title and icon; null (and SDL's error)
// when none can be made.
SDL_Window* openWindow(int width, int height, const std::string& gameRoot);

// F11 toggles fullscreen on the desktop's own resolution. True when the event was that key.
bool handleWindowKey(SDL_Window* window, const SDL_Event& event);

class FrameClock {
  public:
    static constexpr float FIXED_STEP = 1.0f / 60;
    static constexpr float MAX_STEP = 1.0f / 20;  // a longer frame counts as this long

    // fixed: the headless step, unpaced; otherwise a window's real time, paced unless the
    // platform paces frames itself (a page's animation frames).
    explicit FrameClock(bool fixed, bool paced = true) : fixed_(fixed), paced_(paced) {}
    // Seconds the coming frame steps the game by.
    float next();
    // Waits out the rest of a 1/60 s frame (a window; with vsync the present has mostly waited).
    void pace();
    // Before there is anything to show (the first scene's pictures still on their way): a short
    // wait instead of a whole frame's, and the 1/60 s frames count from the next one.
    void idle();

  private:
    using Clock = std::chrono::steady_clock;
    bool fixed_;
    bool paced_;
    bool started_ = false;
    Clock::time_point last_, due_;
};

// The step a window takes for a frame that really lasted `seconds`.
float windowStep(double seconds);

}  // namespace desktop
