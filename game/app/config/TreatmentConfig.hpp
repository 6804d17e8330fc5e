// The treatment games' registration and the treatment base's asset roles. demoConfig has one row
// per patient: the treatment class the patient's ailment starts, and everything the lobby and the
// base need of it: the background, its own patient armature (none of them is the lobby's patient
// rig) with its scale, height and two movements, the sound played when the celebration starts, and
// the armature files and pictures the game shows besides, loaded before it is built. The lobby's
// CURE_CLASSES and the treatment picture lists are read off this table. Also the roles every game
// shares: the back button and the two celebration particles with their sounds. Names are files below
// the picture folder or the sound folder; armature files are the armature name + ".json".
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/config/BumpHeadConfig.hpp"
#include "app/config/EyeConfig.hpp"
#include "app/config/FeverConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/config/MosquitoConfig.hpp"
#include "app/config/PrickConfig.hpp"
#include "app/config/TripConfig.hpp"
#include "app/config/VaccineConfig.hpp"

namespace treatment {

struct DemoRow {
    const char* game;                             // the treatment class
    const char* background;                       // full-screen picture, 1387 × 640 points
    const char* armature;                         // the patient armature; "" for none
    float scale;                                  // design scale of the patient
    float y;                                      // the patient stands at (cx, cy + y)
    const char* sickIdle;                         // played from construction
    const char* smile;                            // played at the win; "" for none
    const char* winSound;                         // played as the lobby's celebration starts
    std::span<const char* const> toolFiles = {};  // armature files besides the patient's
    std::span<const char* const> pictures = {};   // pictures besides the background
};

// By patient index - 1. Patients 2 and 3 thank the doctor with the clip the lobby plays at the
// celebration, so the same clip starts twice at once.
inline constexpr std::array<DemoRow, lobby::PATIENT_COUNT> demoConfig = {{
    {"Trip", "treatment_bg_1.png", "", 0, 0, "", "", "win_1.ogg", {}, trip::PICTURES},
    {"Eye", "treatment_bg_2.png", "eye_patient", 0.8f, -130, "idle", "smile", lobby::winSoundConfig[1],
     eye::TOOL_FILES},
    {"BumpHead", "treatment_bg_3.png", "bump_patient", 0.6f, -130, "idle", "smile", lobby::winSoundConfig[2],
     bumphead::TOOL_FILES, bumphead::PICTURES},
    {"Prick", "treatment_bg_4.png", "prick_patient", 1, -110, "idle", "smile", "win_4.ogg",
     prick::TOOL_FILES},
    {"Fever", "treatment_bg_5.png", "fever_patient", 1, -15, "idle", "smile", "win_5.ogg", fever::TOOL_FILES,
     fever::PICTURES},
    {"Vaccine", "treatment_bg_6.png", "vaccine_patient", 0.7f, -100, "idle", "smile", "win_6.ogg",
     vaccine::TOOL_FILES, vaccine::PICTURES},
    {"Mosquito", "treatment_bg_7.png", "mosquito_patient", 0.9f, -80, "idle", "smile", "win_7.ogg",
     mosquito::TOOL_FILES},
}};

inline const DemoRow& demoRow(int patientIndex) {
    return demoConfig.at(static_cast<std::size_t>(patientIndex - 1));
}

// The row of a treatment class; null for a class no patient starts.
inline const DemoRow* rowOf(std::string_view game) {
    for (const DemoRow& row : demoConfig)
        if (row.game == game) return &row;
    return nullptr;
}

// The back button stands where the lobby's home button does.
inline constexpr const char* BACK_BUTTON = "back.png";
inline constexpr float BACK_X = 0.06f;  // fraction of W
inline constexpr float BACK_Y = 0.91f;  // fraction of the height
inline constexpr float BACK_SCALE = 0.55f;
inline constexpr int BACK_Z = 99;
inline constexpr int PARTICLE_Z = 100;
inline constexpr int OUTLINE_Z = 999;

// Shared by the games.
inline constexpr const char* CELEBRATION_PARTICLE_1 = "celebrate_1.json";
inline constexpr const char* CELEBRATION_PARTICLE_2 = "celebrate_2.json";
inline constexpr const char* PARTICLE_SOUND_1 = "particle_1.ogg";
inline constexpr const char* PARTICLE_SOUND_2 = "particle_2.ogg";

// Timings of the stage, in seconds.
inline constexpr float BG_SLIDE_TIME = 1;
inline constexpr float LAYER_FADE_DELAY = 1;
inline constexpr float LAYER_FADE_TIME = 0.5f;
// A presented tool slides in, waits, then pulses and can be grabbed.
inline constexpr float TOOL_SLIDE_TIME = 0.5f;
inline constexpr float TOOL_WAIT_TIME = 0.2f;
inline constexpr float TOOL_PULSE_STEP = 0.15f;
// An armature tool pulses around engine scale (its design scale − this).
inline constexpr float ARMATURE_PULSE_DROP = 0.2f;
inline constexpr float TOOL_READY_MARGIN = 20;  // from the right edge
inline constexpr float TOOL_READY_Y = -100;     // below cy
inline constexpr int DRAGGED_TOOL_Z = 20;
inline constexpr float TOOL_RETURN_SPEED = 600;  // points per second
// From the win to the lobby's celebration, and from there to the stage's clean-up.
inline constexpr float WIN_DELAY = 3;
inline constexpr float WIN_FADE_TIME = 0.5f;

// The wiping component (Eraser): its tool slides in, then pulses by this much around its scale.
inline constexpr int ERASER_TOOL_Z = 20;
inline constexpr float ERASER_SLIDE_TIME = 0.3f;
inline constexpr float ERASER_READY_MARGIN = 40;  // from the right edge
inline constexpr float ERASER_PULSE_STEP = 0.15f;
inline constexpr float ERASER_FADE_TIME = 0.5f;
// An overlay counts as wiped clean with this many non-transparent pixels or fewer left.
inline constexpr int CLEAN_PIXELS = 30;

}  // namespace treatment
