// The eye-drops treatment's asset roles and numbers: the patient's movements and the two ailment
// bones of each eye, the bottle and the drop armatures, the eye areas and the drop timings. The
// patient is the eye-drops row of treatment::demoConfig; positions are design points relative to it.
//
// The eye areas sit at (-109, 80) and (73, 80) from the patient's registration point, 47 points
// square, so the patient's eyes must be drawn there at its scale of 0.8 (engine scale 0.6): the
// eyes' centres at about (-143, 173) and (161, 173) armature units.
#pragma once

#include <array>

#include "engine/core/Geometry.hpp"

namespace eye {

// --- the patient (its armature is treatment::demoConfig's row 2) -------------------------------
inline constexpr const char* PATIENT_IDLE = "idle";
inline constexpr const char* PATIENT_LEFT = "left";  // the reaction to a drop in the left eye
inline constexpr const char* PATIENT_RIGHT = "right";
inline constexpr const char* PATIENT_CURED = "cured";
inline constexpr const char* PATIENT_SMILE = "smile";
inline constexpr const char* PATIENT_AFTER_SMILE = "happy";
// Each eye's two ailment bones (the sore look and its redness), faded as drops arrive. "Left" and
// "right" are the screen's.
inline constexpr std::array<const char*, 2> LEFT_EYE_BONES = {"leftSore", "leftRed"};
inline constexpr std::array<const char*, 2> RIGHT_EYE_BONES = {"rightSore", "rightRed"};

// --- the bottle --------------------------------------------------------------------------------
inline constexpr const char* BOTTLE_FILE = "eye_drops.json";
inline constexpr const char* BOTTLE = "eye_drops";
inline constexpr const char* BOTTLE_SQUEEZE = "squeeze";  // while held
inline constexpr const char* BOTTLE_REST = "rest";
inline constexpr float BOTTLE_SCALE = 0.7f;
inline constexpr int BOTTLE_Z = 2;

// --- the drops ---------------------------------------------------------------------------------
inline constexpr const char* DROP_FILE = "eye_drop.json";
inline constexpr const char* DROP = "eye_drop";
inline constexpr const char* DROP_FALL = "fall";
inline constexpr float DROP_SCALE = 1.3f;
inline constexpr float DROP_SPEED_SCALE = 6;  // the falling movement runs this many times faster
inline constexpr float DROP_BELOW = 80;       // a drop starts this far below the bottle
inline constexpr float DROP_PERIOD = 1.1f;    // one drop per this many seconds while held
inline constexpr float DROP_WAIT = 0.1f;
inline constexpr float DROP_FALL_TIME = 2;
inline constexpr float DROP_END_Y = -80;         // just below the bottom of the screen
inline constexpr float DROP_LINGER_SPEED = 650;  // the drop lingers d / this at the end
inline constexpr int DROP_Z = 0;
inline constexpr float DROP_TEST_INTERVAL = 0.02f;

// --- the eyes ----------------------------------------------------------------------------------
inline constexpr float EYE_AREA_SIZE = 47;
inline constexpr stage::Vec2 LEFT_EYE_OFFSET = {-109, 80};
inline constexpr stage::Vec2 RIGHT_EYE_OFFSET = {73, 80};
inline constexpr int EYE_AREA_Z = 100;
inline constexpr int DROPS_PER_EYE = 3;
inline constexpr int FADE_STEP = 85;  // ailment opacity lost per drop: 255, 170, 85, 0

// --- the cure ------------------------------------------------------------------------------------
inline constexpr float PRESENT_DELAY = 1;
inline constexpr float BOTTLE_FADE_TIME = 0.3f;
inline constexpr float CURED_DELAY = 0.5f;  // after the bottle is gone
inline constexpr float WIN_DELAY = 0.8f;    // after the bottle is gone

// --- sounds ------------------------------------------------------------------------------------
inline constexpr const char* PROMPT = "voice_eye_drops.ogg";
inline constexpr const char* DROP_SOUND = "eye_drop.ogg";
inline constexpr const char* CURED_SOUND = "eye_cured.ogg";

// --- what the lobby loads for the game (its row of treatment::demoConfig) ---------------------
inline constexpr std::array<const char*, 2> TOOL_FILES = {BOTTLE_FILE, DROP_FILE};

}  // namespace eye
