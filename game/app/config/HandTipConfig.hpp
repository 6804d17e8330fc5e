// The pointing-finger hint's asset roles and timings. The finger is an armature with one movement,
// the tap; point these names at the real rig when its file changes.
#pragma once

// The armature file (below the picture folder) that a scene using the hint lists among its
// resources, the armature in it, and its tapping movement.
inline constexpr const char* HAND_TIP_FILE = "hand_tip.json";
inline constexpr const char* HAND_TIP_ARMATURE = "hand_tip";
inline constexpr const char* HAND_TIP_TAP_MOVEMENT = "tap";

// One cycle every FINGER_PERIOD seconds: the finger fades in, taps (or slides) and fades out.
inline constexpr float FINGER_PERIOD = 6.0f;
inline constexpr float FINGER_SCALE = 0.5f;  // design scale
inline constexpr float FINGER_FADE_IN = 0.1f;
inline constexpr float FINGER_FADE_OUT = 0.8f;
inline constexpr float FINGER_TAP_SPEED = 0.8f;
inline constexpr float FINGER_TAP_TIME = 2.5f;    // when the tap stops and the fade-out starts
inline constexpr float FINGER_SLIDE_TIME = 1.0f;  // the slide itself
inline constexpr float FINGER_SLIDE_HOLD = 1.5f;  // when the fade-out of a slide starts
inline constexpr float FINGER_SLIDE_DISTANCE = 70.0f;
// fingerDel: wait, then fade out, then leave.
inline constexpr float FINGER_DEL_WAIT = 0.1f;
inline constexpr float FINGER_DEL_FADE = 0.1f;
