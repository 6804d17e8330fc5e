// The mosquito treatment's asset roles and layout: the golden monkey's six bite and dab bones and
// its movements, the three mosquitoes (where they start, where they fly to, where the hint taps
// them, their two body bones), the tube with its nozzle, the hint points of the ointment step and
// the sounds. The patient is row 7 of treatment::demoConfig and stands at P = (cx, cy - 80).
#pragma once

#include <array>

#include "app/config/OintmentConfig.hpp"
#include "engine/core/Geometry.hpp"

namespace mosquito {

inline constexpr int BITE_COUNT = 6;
inline constexpr int MOSQUITO_COUNT = 3;

// --- the patient -----------------------------------------------------------------------------
inline constexpr const char* PATIENT_IDLE = "idle";
inline constexpr const char* PATIENT_BITTEN = "bitten";  // as the mosquitoes come (once)
inline constexpr const char* PATIENT_SMILE = "smile";
inline constexpr const char* PATIENT_HAPPY = "happy";
inline constexpr std::array<const char*, BITE_COUNT> BUMP_BONES = {"bump1", "bump2", "bump3",
                                                                   "bump4", "bump5", "bump6"};
inline constexpr std::array<const char*, BITE_COUNT> DAB_BONES = {"dab1", "dab2", "dab3",
                                                                  "dab4", "dab5", "dab6"};
// From P.
inline constexpr std::array<stage::Vec2, BITE_COUNT> HAND_TIP_OFFSETS = {
    {{165, 140}, {135, 175}, {-45, 15}, {145, -60}, {75, -80}, {-10, -120}}};

// --- the mosquitoes --------------------------------------------------------------------------------
inline constexpr const char* MOSQUITO_FILE = "mosquito.json";
inline constexpr const char* MOSQUITO = "mosquito";
inline constexpr const char* FLYING = "flying";
inline constexpr const char* STRUCK = "struck";
inline constexpr std::array<const char*, 2> BODY_BONES = {"head", "body"};
// Starts: mosquito 1 at (START_1_X, cy + START_1_Y), mirrored; 2 and 3 at (right + x, cy + y).
inline constexpr stage::Vec2 START_1 = {-200, 100};
inline constexpr stage::Vec2 START_2 = {120, 400};
inline constexpr stage::Vec2 START_3 = {150, -600};
// Flight targets from (cx, cy); the hint taps each at its target moved by HINT_SHIFT.
inline constexpr std::array<stage::Vec2, MOSQUITO_COUNT> TARGETS = {{{-280, 100}, {180, 170}, {200, -150}}};
inline constexpr stage::Vec2 HINT_SHIFT = {30, -25};
inline constexpr float ARRIVAL_DELAY = 1;
inline constexpr float FLIGHT_TIME = 2;
inline constexpr float HINT_DELAY = 2.5f;
inline constexpr float FALL_Y = -300;
inline constexpr float FALL_TIME = 1.5f;
inline constexpr float WIN_DELAY = 3;

// --- the tube and the ointment step ----------------------------------------------------------------
inline constexpr float TUBE_SCALE = 1;
inline constexpr stage::Vec2 NOZZLE_OFFSET = {-38, 90};
inline constexpr int RUBS_PER_DAB = 2;

// --- sounds ----------------------------------------------------------------------------------
inline constexpr const char* OINTMENT_PROMPT = "voice_ointment_bites.ogg";
inline constexpr const char* MOSQUITO_SOUND = "mosquito_buzz.ogg";
inline constexpr const char* SWAT_SOUND = "mosquito_swat.ogg";

// --- what the lobby loads for the game (its row of treatment::demoConfig) ---------------------
inline constexpr std::array<const char*, 2> TOOL_FILES = {ointment::TUBE_FILE, MOSQUITO_FILE};

}  // namespace mosquito
