// The title screen's asset roles and layout: its background, the hanging stars, the five figures
// and its music and voice. Positions are design points (origin lower-left); figure scales are
// design scales. Names are files below the picture folder (pictures, armature files) or the sound
// folder (sounds).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/config/BoneStandTouchConfig.hpp"

namespace title {

inline constexpr const char* BACKGROUND = "title_bg.png";
inline constexpr const char* STAR_A = "title_star_a.png";
inline constexpr const char* STAR_B = "title_star_b.png";
inline constexpr const char* MUSIC = "music_title.ogg";
inline constexpr const char* VOICE = "voice_title.ogg";

// The armature files of the figures, in the order doctor, logo, companion, snail, play sign.
inline const std::vector<std::string> BONE_FILES = {
    "title_doctor.json", "title_logo.json", "title_bunny.json", "title_snail.json", "title_play.json"};

// Rows of the figures in building order (doctor, logo, play sign, companion, snail); positions
// follow the screen width W as it is when called.
std::vector<BoneStandTouchConfig> figureConfig();
inline constexpr std::size_t DOCTOR = 0;
inline constexpr std::size_t LOGO = 1;
inline constexpr std::size_t PLAY_SIGN = 2;
inline constexpr std::size_t COMPANION = 3;
inline constexpr std::size_t SNAIL = 4;

// The play sign's button bone, which carries the play control, and its pressed movement.
inline constexpr const char* PLAY_BONE = "logo";
inline constexpr const char* PLAY_PRESSED = "pressed";

// The logo hangs above the top edge at first and drops to LOGO_REST_Y.
inline constexpr float LOGO_START_Y = 750;
inline constexpr float LOGO_REST_Y = 555;
inline constexpr float LOGO_DROP_TIME = 0.6f;
inline constexpr float VOICE_DELAY = 0.5f;

// The hanging stars, in the background's own coordinates (origin at its lower-left corner); each
// hangs from its top centre and swings between -a and +a degrees, a drawn from 10..20.
struct StarRow {
    bool designA;
    float x, y, scale;
};
inline constexpr std::array<StarRow, 6> STARS = {{{true, 80, 650, 1},
                                                  {false, 220, 655, 1},
                                                  {true, 500, 650, 1},
                                                  {false, 405, 705, 1},
                                                  {true, 800, 660, 0.8f},
                                                  {false, 980, 655, 1}}};
inline constexpr float STAR_SWING_TIME = 1.2f;
inline constexpr int STAR_ANGLE_MIN = 10;
inline constexpr int STAR_ANGLE_MAX = 20;

}  // namespace title
