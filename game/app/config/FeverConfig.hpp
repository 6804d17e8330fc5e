// The fever treatment's asset roles and layout: the patient's movements and its head bone, the
// thermometer, the water jug, the cup, the towel and the cooling patch, the outlines and areas, the
// gauge's pictures, and the sounds. The patient is the fever row of treatment::demoConfig and stands
// at P = (cx, cy - 15); "offset" positions here are from P, the others from the stage's centre
// (cx, cy) or its right edge, as named.
//
// The patient's head bone has its axes turned a quarter anticlockwise, so a bound piece at (270, 0)
// turned 90 degrees lies upright on the forehead, where the forehead outline is.
#pragma once

#include <array>

#include "engine/core/Geometry.hpp"

namespace fever {

// --- the patient -------------------------------------------------------------------------------
inline constexpr const char* PATIENT_IDLE = "idle";
inline constexpr const char* PATIENT_MEASURE_START = "measure_start";  // once
inline constexpr const char* PATIENT_MEASURE_HOLD = "measure_hold";    // loops
inline constexpr const char* PATIENT_MEASURE_END = "measure_end";      // once
inline constexpr const char* PATIENT_DRINK_1 = "drink_1";              // once
inline constexpr const char* PATIENT_DRINK_2 = "drink_2";              // loops
inline constexpr const char* PATIENT_DRINK_3 = "drink_3";              // once
inline constexpr const char* PATIENT_SMILE = "smile";                  // once
inline constexpr const char* PATIENT_HAPPY = "happy";
inline constexpr const char* HEAD_BONE = "head";

// --- the thermometer ----------------------------------------------------------------------------
inline constexpr const char* THERMOMETER_FILE = "fever_thermometer.json";
inline constexpr const char* THERMOMETER = "fever_thermometer";
inline constexpr float THERMOMETER_SCALE = 1;
inline constexpr float PRESENT_DELAY = 1;
// The tip rectangle from the thermometer's corner: (left + 14, bottom + 150, 0.4 w, 0.2 h).
inline constexpr stage::Vec2 THERMOMETER_TIP = {14, 150};
inline constexpr stage::Vec2 THERMOMETER_TIP_SHARE = {0.4f, 0.2f};
inline constexpr stage::Vec2 MOUTH_AREA = {10, -55};  // lower-left corner, from (cx, cy)
inline constexpr stage::Size MOUTH_AREA_SIZE = {50, 40};
inline constexpr stage::Vec2 THERMOMETER_PLACE = {36, -123};  // offset
inline constexpr float PLACE_TIME = 0.3f;
inline constexpr float MEASURE_DELAY = 0.5f;  // after the release: the patient takes over
inline constexpr float RISE_DELAY = 0.8f;     // after that: the gauge climbs
inline constexpr float RISE_TIME = 5;
inline constexpr float RISE_TO = 100;
inline constexpr float MEASURE_VOICE_DELAY = 1;  // after measuring hold starts
inline constexpr float MEASURE_END_DELAY = 2;    // likewise
// Misses fly back to (right - w - 50, cy - 100) at this speed.
inline constexpr float RETURN_MARGIN = 50;
inline constexpr float RETURN_SPEED = 550;

// --- the water jug and the cup ---------------------------------------------------------------------
inline constexpr const char* JUG_FILE = "fever_jug.json";
inline constexpr const char* JUG = "fever_jug";
inline constexpr float JUG_SCALE = 1;
inline constexpr stage::Vec2 JUG_ANCHOR = {0.5f, 0.6f};
inline constexpr const char* CUP_FILE = "fever_cup.json";
inline constexpr const char* CUP = "fever_cup";
inline constexpr const char* CUP_EMPTY = "empty";
inline constexpr const char* CUP_POURING = "pouring";
inline constexpr stage::Vec2 CUP_POSITION = {55, -162};  // from (cx, cy)
inline constexpr float CUP_FADE_IN = 0.5f;
inline constexpr float CUP_FADE_OUT = 0.3f;
inline constexpr const char* CUP_OUTLINE = "fever_cup_outline.png";
inline constexpr stage::Vec2 CUP_OUTLINE_POSITION = {25, -152};  // from (cx, cy)
inline constexpr float CUP_OUTLINE_SCALE_Y = 1.2f;
inline constexpr stage::Vec2 CUP_AREA = {-35, -212};  // lower-left corner, from (cx, cy)
inline constexpr stage::Size CUP_AREA_SIZE = {120, 120};
inline constexpr stage::Vec2 JUG_POUR_PLACE = {150, -120};  // from (cx, cy)
inline constexpr float POUR_DELAY = 0.5f;                   // after the release, as the rest below
inline constexpr float POUR_SOUND_DELAY = 1.0f;
inline constexpr float DRINK_DELAY = 4.22f;
inline constexpr float GULP_DELAY = 4.72f;
inline constexpr float DRINK_3_DELAY = 1;   // after drink 2 starts
inline constexpr float FOREHEAD_DELAY = 1;  // after drink 3 ends

// --- the forehead tools ---------------------------------------------------------------------------
inline constexpr const char* TOWEL = "fever_towel.png";
inline constexpr const char* HOT_TOWEL = "fever_towel_hot.png";
inline constexpr float TOWEL_SCALE = 1;
inline constexpr float TOWEL_READY_MARGIN = -17;               // ready at right - w + 17
inline constexpr stage::Vec2 HOT_OVERLAY_POSITION = {80, 45};  // inside the towel
inline constexpr float HOT_OVERLAY_DELAY = 1;                  // made after construction
inline constexpr const char* PATCH_FILE = "fever_patch.json";
inline constexpr const char* PATCH = "fever_patch";
inline constexpr const char* PATCH_IDLE = "idle";
inline constexpr const char* PATCH_LEFT_FIRST = "left_first";
inline constexpr const char* PATCH_RIGHT_SECOND = "right_second";
inline constexpr const char* PATCH_RIGHT_FIRST = "right_first";
inline constexpr const char* PATCH_LEFT_SECOND = "left_second";
inline constexpr const char* PATCH_COOLING = "cooling";
inline constexpr float PATCH_SCALE = 1.2f;
inline constexpr int PATCH_Z = 200;               // on the treatment node itself
inline constexpr float PATCH_READY_MARGIN = -20;  // ready at right - w + 20, cy + 100
inline constexpr float PATCH_READY_Y = 100;
inline constexpr float FOREHEAD_RETURN_MARGIN = -20;  // misses go to right - w + 20, cy - 100
inline constexpr float FOREHEAD_RETURN_SPEED = 600;
inline constexpr const char* FOREHEAD_OUTLINE = "fever_forehead_outline.png";
inline constexpr stage::Vec2 FOREHEAD_OUTLINE_POSITION = {30, 130};  // from (cx, cy)
inline constexpr float FOREHEAD_PLACE_TIME = 0.3f;

// Bound bones on the head: towel and hot towel at (270, 0), the patch at (275, 5) with bone scale
// 1.5; all turned 90 degrees, at z 100, in armature units of the head bone.
inline constexpr const char* BOUND_TOWEL = "boundTowel";
inline constexpr const char* BOUND_HOT_TOWEL = "boundHotTowel";
inline constexpr const char* BOUND_PATCH = "boundPatch";
inline constexpr stage::Vec2 BOUND_TOWEL_POSITION = {270, 0};
inline constexpr stage::Vec2 BOUND_PATCH_POSITION = {275, 5};
inline constexpr float BOUND_ROTATION = 90;
inline constexpr float BOUND_PATCH_SCALE = 1.5f;
inline constexpr int BOUND_Z = 100;

// The towel: it heats for 3 s in 30 steps from 0.5 s after it lands, and lies on the forehead
// unseen from 3.5 s until it is taken off; two applications.
inline constexpr float HEAT_START = 0.5f;
inline constexpr float HEAT_STEP_TIME = 0.1f;
inline constexpr int HEAT_STEPS = 30;
inline constexpr float HEAT_STEP = 8.5f;
inline constexpr float TOWEL_READY_TIME = 3.5f;
inline constexpr float TOWEL_OFF_FADE = 0.5f;
inline constexpr float NEXT_TOWEL_DELAY = 0.5f;
inline constexpr int TOWEL_APPLICATIONS = 2;
inline constexpr float TOWEL_HINT_DROP = 25;

// The patch: the smoothing step's two areas and the hint's two spots, from the patch's place.
inline constexpr stage::Vec2 LEFT_AREA = {-70, -15};  // lower-left corner
inline constexpr stage::Size LEFT_AREA_SIZE = {50, 40};
inline constexpr stage::Vec2 RIGHT_AREA = {30, -30};
inline constexpr stage::Size RIGHT_AREA_SIZE = {40, 40};
inline constexpr int SMOOTH_AREA_Z = 100;
inline constexpr stage::Vec2 PATCH_HINT_LEFT = {3, -30};
inline constexpr stage::Vec2 PATCH_HINT_RIGHT = {50, -45};
inline constexpr float PATCH_HINT_LEFT_SLIDE = -65;
inline constexpr float PATCH_HINT_RIGHT_SLIDE = 55;
inline constexpr int PATCH_HINT_Z = 50;
// A stroke counts for a side unless it runs the wrong way by more than this.
inline constexpr float SMOOTH_SLACK = 5;

// --- the gauge (TimeProgress) ----------------------------------------------------------------------
inline constexpr const char* GAUGE = "fever_gauge.png";
inline constexpr const char* MERCURY = "fever_mercury.png";
inline constexpr const char* GAUGE_SHINE = "fever_gauge_shine.png";
inline constexpr const char* GAUGE_HOT = "fever_gauge_hot.png";
inline constexpr float GAUGE_X = 100;  // the frame's centre, at cy
inline constexpr float GAUGE_FADE = 1;
inline constexpr stage::Vec2 MERCURY_POSITION = {46, 117};  // inside the frame
inline constexpr float MERCURY_SCALE = 0.75f;
inline constexpr float MERCURY_START = 30;
inline constexpr stage::Vec2 SHINE_POSITION = {56, 140};
inline constexpr stage::Vec2 HOT_POSITION = {88, 195};
inline constexpr int OVERLAY_Z = 100;

// --- the win ----------------------------------------------------------------------------------------
inline constexpr float FALL_TIME = 2.5f;
inline constexpr float FALL_TO = 30;
inline constexpr float TOWEL_WIN_DELAY = 1;
inline constexpr float PATCH_WIN_DELAY = 3;

// --- sounds ------------------------------------------------------------------------------------------
inline constexpr const char* THERMOMETER_PROMPT = "voice_thermometer.ogg";
inline constexpr const char* THERMOMETER_SOUND = "thermometer.ogg";
inline constexpr const char* THERMOMETER_IN_SOUND = "thermometer_in.ogg";
inline constexpr const char* GAUGE_SOUND = "gauge_rise.ogg";
inline constexpr const char* MEASURE_VOICE = "voice_fever_measure.ogg";
inline constexpr const char* WATER_PROMPT = "voice_water.ogg";
inline constexpr const char* POUR_SOUND = "pouring.ogg";
inline constexpr const char* GULP_SOUND = "gulp.ogg";
inline constexpr const char* TOWEL_ON_SOUND = "towel_on.ogg";
inline constexpr const char* PATCH_ON_SOUND = "patch_on.ogg";
inline constexpr const char* COOLING_SOUND = "cooling.ogg";

// --- what the lobby loads for the game (its row of treatment::demoConfig) ---------------------
inline constexpr std::array<const char*, 4> TOOL_FILES = {THERMOMETER_FILE, JUG_FILE, CUP_FILE, PATCH_FILE};
inline constexpr std::array<const char*, 8> PICTURES = {TOWEL, HOT_TOWEL, CUP_OUTLINE, FOREHEAD_OUTLINE,
                                                        GAUGE, MERCURY,   GAUGE_SHINE, GAUGE_HOT};

}  // namespace fever
