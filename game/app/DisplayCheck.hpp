// Whether a windowed run has a display to show its window on. With none (no X server, no Wayland
// compositor) SDL falls back to a driver whose window nobody sees, and the game would play to no
// one: the runner says "no display: use --headless" and ends instead. A driver named on purpose in
// SDL_VIDEODRIVER ("offscreen" for measuring the windowed path without a screen) is taken as asked.
#pragma once

namespace DisplayCheck {

// After SDL_Init of the video subsystem.
bool hasDisplay();

}  // namespace DisplayCheck
