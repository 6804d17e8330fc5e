// The vaccination's asset roles and layout: the patient's movements and its two switched bones, the
// cotton ball and the syringe with the rectangles tested against the wipe area, the two tap areas
// on the syringe in the arm, the hint, and the sounds. The patient is the vaccination row of
// treatment::demoConfig and stands at P = (cx, cy - 100); "offset" positions are from P.
#pragma once

#include <array>

#include "engine/core/Geometry.hpp"

namespace vaccine {

// --- the patient -------------------------------------------------------------------------------
inline constexpr const char* PATIENT_IDLE = "idle";
inline constexpr const char* PATIENT_INJECTION = "injection";            // once
inline constexpr const char* PATIENT_INJECTION_IDLE = "injection_idle";  // loops
inline constexpr const char* PATIENT_TAP_1 = "tap_1";                    // once
inline constexpr const char* PATIENT_WAIT_2 = "wait_2";                  // loops
inline constexpr const char* PATIENT_TAP_2 = "tap_2";                    // once
inline constexpr const char* PATIENT_RECOVER_1 = "recover_1";            // once, as the next two
inline constexpr const char* PATIENT_RECOVER_2 = "recover_2";
inline constexpr const char* PATIENT_RECOVER_3 = "recover_3";
inline constexpr const char* PATIENT_SMILE = "smile";
inline constexpr const char* MARK_BONE = "mark";  // the wiped spot
inline constexpr const char* RING_BONE = "ring";  // the target ring round the injection spot
inline constexpr float RECOVER_2_DELAY = 1;       // after recovery 1 starts

// --- the cotton ball ---------------------------------------------------------------------------
inline constexpr const char* COTTON = "vaccine_cotton.png";
inline constexpr float COTTON_SCALE = 0.4f;
inline constexpr float PRESENT_DELAY = 1;
// The tip rectangle from the cotton's centre: (x - w/2 + 8, y - h/2 + 85, 0.4 w, 0.3 h).
inline constexpr stage::Vec2 COTTON_TIP = {8, 85};
inline constexpr stage::Vec2 COTTON_TIP_SHARE = {0.4f, 0.3f};
// A move counts as a wipe when the finger went at least this far in x or in y since the last event.
inline constexpr float WIPE_SPEED = 6;
inline constexpr float COTTON_FADE = 0.5f;

// --- the syringe --------------------------------------------------------------------------------
inline constexpr const char* SYRINGE_FILE = "vaccine_syringe.json";
inline constexpr const char* SYRINGE = "vaccine_syringe";
inline constexpr float SYRINGE_SCALE = 0.7f;
inline constexpr float SYRINGE_DELAY = 1;  // after the cotton has gone
// The needle rectangle from the syringe's corner, with W, H its drawn size × 0.7 once more:
// (x - W·ax + 145, y - H·ay - 12, 0.15 W, 0.08 H).
inline constexpr stage::Vec2 NEEDLE_TIP = {145, -12};
inline constexpr stage::Vec2 NEEDLE_TIP_SHARE = {0.15f, 0.08f};
inline constexpr stage::Vec2 SYRINGE_PLACE = {-197, 75};  // offset
inline constexpr float PLACE_TIME = 0.3f;
inline constexpr float HINT_DELAY = 1;  // after the syringe goes in

// --- the areas ----------------------------------------------------------------------------------
inline constexpr stage::Vec2 WIPE_AREA = {-118, -1};  // offset of the lower-left corner
inline constexpr stage::Size WIPE_AREA_SIZE = {50, 50};
inline constexpr stage::Vec2 TAP_AREA_1 = {-290, 84};
inline constexpr stage::Size TAP_AREA_1_SIZE = {60, 60};
inline constexpr stage::Vec2 TAP_AREA_2 = {-268, 72};
inline constexpr stage::Size TAP_AREA_2_SIZE = {35, 60};
inline constexpr float TAP_AREA_ROTATION = 25;  // clockwise about the lower-left corner
inline constexpr stage::Vec2 HINT_OFFSET = {-230, 80};

// --- the win -------------------------------------------------------------------------------------
inline constexpr stage::Vec2 PARTICLE_OFFSET = {-80, 0};
inline constexpr float PARTICLE_SCALE = 0.8f;

// --- sounds ------------------------------------------------------------------------------------
inline constexpr const char* COTTON_PROMPT = "voice_vaccine_cotton.ogg";
inline constexpr const char* SCARED_SOUND = "scared.ogg";  // loops until the cotton has gone
inline constexpr const char* INJECTION_SOUND = "injection.ogg";
inline constexpr const char* INJECTION_VOICE = "voice_vaccine_tap.ogg";
inline constexpr const char* END_SOUND = "vaccine_done.ogg";

// --- what the lobby loads for the game (its row of treatment::demoConfig) ---------------------
inline constexpr std::array<const char*, 1> TOOL_FILES = {SYRINGE_FILE};
inline constexpr std::array<const char*, 1> PICTURES = {COTTON};

}  // namespace vaccine
