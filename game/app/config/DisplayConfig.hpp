// The screen, debug and art settings that the whole game reads. They are compiled in; only
// DEBUG_LEVEL (tests switch logging off and on) and CONFIG_SCREEN_WIDTH (the fitting step stores the
// visible width there at start-up and whenever the window changes size) ever change at run time.
#pragma once

#include <string_view>

// Debug level (the usual DEBUG, named so that no -DDEBUG build flag can turn it into a number): any
// value other than 0 turns the logging helpers (orv::cclog, orv::log, orv::lognode) on; 0 makes them
// silent.
inline int DEBUG_LEVEL = 1;
// The engine shows no frame-rate overlay and writes no memory report.
inline constexpr bool DEBUG_FPS = false;
inline constexpr bool DEBUG_MEM = false;

inline constexpr std::string_view CONFIG_SCREEN_ORIENTATION = "landscape";
// Design width in points. 1136 is only the value before fitting: the start-up fitting step stores
// the visible width W (device pixel width × 640 / pixel height) here before any game code runs.
inline float CONFIG_SCREEN_WIDTH = 1136;
inline constexpr float CONFIG_SCREEN_HEIGHT = 640;
inline constexpr std::string_view CONFIG_SCREEN_AUTOSCALE = "FIXED_HEIGHT";
// The screen centre in design points, (W / 2, 320), for the width the screen has now.
inline float cx() {
    return CONFIG_SCREEN_WIDTH / 2;
}
inline float cy() {
    return CONFIG_SCREEN_HEIGHT / 2;
}

// Size of the full-screen background art, in points; also the default size of a design node.
inline constexpr float MAX_PIC_WIDTH = 1387;
// The narrowest design width the scenes are laid out for (4 : 3); a narrower screen shows it across
// its width, between bars above and below.
inline constexpr float MIN_LAYOUT_WIDTH = 640.0f * 4 / 3;
inline constexpr float MAX_PIC_HEIGHT = 640;
// How far a full-screen background overhangs the 1136-point design canvas on the left.
inline constexpr float ADD_BG_WIDTH = 125;

// Device prefix of the picture folders ("phone_fr_pic").
inline constexpr std::string_view USE_DEVICE_PIC = "phone";
// File suffix of the texture that belongs to a sprite sheet.
inline constexpr std::string_view PIC_TAIL_TYPE = ".png";

// All art is drawn at this scale: a picture of 200 pixels shows 150 points wide.
inline constexpr float SCALE_FACTOR = 0.75f;
