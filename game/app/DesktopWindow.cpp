/*
 * Opens the game's SDL window, flips it in and out of fullscreen, and turns steady-clock readings
 * into game steps. next() measures elapsed time from last_, while pace() sleeps until due_, a
 * deadline that next() first sets. A fixed clock reads no time and never sleeps.
 */
#include "app/DesktopWindow.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace desktop {

SDL_Window* openWindow(int width, int height, const std::string& gameRoot) {
    SDL_Window* window = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return nullptr;
    const std::string icon = (std::filesystem::path(gameRoot) / "res" / WINDOW_ICON).string();
    // An icon that cannot be loaded is skipped; the window is still returned.
    if (SDL_Surface* picture = IMG_Load(icon.c_str())) {
        SDL_SetWindowIcon(window, picture);
        SDL_FreeSurface(picture);
    }
    return window;
}

bool handleWindowKey(SDL_Window* window, const SDL_Event& event) {
    // Repeats are refused because holding F11 down would otherwise flip the mode over and over.
    if (!window || event.type != SDL_KEYDOWN || event.key.keysym.scancode != SDL_SCANCODE_F11 ||
        event.key.repeat)
        return false;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
}

float windowStep(double seconds) {
    // A 0.2 s stall comes out as 0.05 s, and a negative time as 0.
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(FrameClock::MAX_STEP)));
}

float FrameClock::next() {
    if (fixed_) return FIXED_STEP;
    const auto now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = due_ = now;
        return FIXED_STEP;
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return windowStep(seconds);
}

void FrameClock::pace() {
    if (fixed_ || !paced_) return;
    // The deadline moves on from the previous deadline, not from now, so a sleep that overruns by
    // 2 ms shortens the next wait by 2 ms instead of adding up.
    due_ += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(due_);
    // Far behind (a stall): start counting again from now rather than rushing to catch up.
    if (Clock::now() > due_ + std::chrono::milliseconds(100)) due_ = Clock::now();
}

void FrameClock::idle() {
    if (fixed_ || !paced_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    due_ = Clock::now();
}

}  // namespace desktop
