// The thorn treatment's asset roles and layout: the giraffe's seven thorn, sore-spot and dab bones
// and its movements, the tweezers and their tip, the tube with its nozzle, the rose bush, the hint
// points of the ointment step and the sounds. The patient is row 4 of treatment::demoConfig and
// stands at P = (cx, cy - 110); offsets below are from P (or from the finger) in design points.
#pragma once

#include <array>

#include "app/config/OintmentConfig.hpp"
#include "engine/core/Geometry.hpp"

namespace prick {

inline constexpr int THORN_COUNT = 7;

// --- the patient -----------------------------------------------------------------------------
inline constexpr const char* PATIENT_IDLE = "idle";
inline constexpr const char* PATIENT_OUCH = "ouch";      // at each grab (once)
inline constexpr const char* PATIENT_RELIEF = "relief";  // after the last thorn (once)
inline constexpr std::array<const char*, THORN_COUNT> THORN_BONES = {"thorn1", "thorn2", "thorn3", "thorn4",
                                                                     "thorn5", "thorn6", "thorn7"};
inline constexpr std::array<const char*, THORN_COUNT> WOUND_BONES = {"wound1", "wound2", "wound3", "wound4",
                                                                     "wound5", "wound6", "wound7"};
inline constexpr std::array<const char*, THORN_COUNT> DAB_BONES = {"dab1", "dab2", "dab3", "dab4",
                                                                   "dab5", "dab6", "dab7"};
// Where the hint finger taps the dabs, one per spot.
inline constexpr std::array<stage::Vec2, THORN_COUNT> HAND_TIP_OFFSETS = {
    {{185, 80}, {135, 30}, {-110, 40}, {165, -125}, {63, -145}, {0, -82}, {-85, -96}}};

// --- the tweezers ------------------------------------------------------------------------------
inline constexpr const char* TWEEZERS_FILE = "tweezers.json";
inline constexpr const char* TWEEZERS = "tweezers";
inline constexpr const char* TWEEZERS_GRAB = "grab";
inline constexpr const char* TWEEZERS_HOLD = "hold";
inline constexpr const char* TWEEZERS_DROP = "drop";
inline constexpr float TWEEZERS_SCALE = 1;
inline constexpr float TWEEZERS_SPEED = 4;  // from the first grab on
inline constexpr stage::Vec2 TIP_OFFSET = {-17, 40};
inline constexpr float PULL_DISTANCE = 30;  // in x or in y, from the grab point
inline constexpr float DROP_DELAY = 0.1f;
inline constexpr float TWEEZERS_FADE_DELAY = 0.7f;
inline constexpr float TWEEZERS_FADE_TIME = 0.5f;
inline constexpr float PRESENT_DELAY = 1;

// --- the tube and the ointment step --------------------------------------------------------------
inline constexpr float TUBE_SCALE = 0.8f;
inline constexpr stage::Vec2 NOZZLE_OFFSET = {-27, 65};
inline constexpr int RUBS_PER_DAB = 2;

// --- the scenery prop (never animated nor touched) -------------------------------------------------
inline constexpr const char* PROP_FILE = "prick_prop.json";
inline constexpr const char* PROP = "prick_prop";
inline constexpr stage::Vec2 PROP_OFFSET = {-350, -150};  // from (cx, cy)

// --- sounds ------------------------------------------------------------------------------------
inline constexpr const char* TWEEZERS_PROMPT = "voice_tweezers.ogg";
inline constexpr const char* OINTMENT_PROMPT = "voice_ointment_wounds.ogg";
inline constexpr const char* OPENING_SOUND = "tweezers_in.ogg";
inline constexpr std::array<const char*, 2> PULL_SOUNDS = {"thorn_pop.ogg", "thorn_pluck.ogg"};

// --- what the lobby loads for the game (its row of treatment::demoConfig) ---------------------
inline constexpr std::array<const char*, 3> TOOL_FILES = {TWEEZERS_FILE, ointment::TUBE_FILE, PROP_FILE};

}  // namespace prick
