// The bumped-head treatment's asset roles and layout: the patient's movements and its ice-bag and
// bump bones, the ice bag that is dragged, the target area and its dotted outline. The patient is the
// bumped-head row of treatment::demoConfig and stands at P = (cx, cy - 130); positions here are
// offsets from P in design points.
//
// At the patient's scale of 0.6 (engine scale 0.45) the bump must be drawn around P + (0, 310)
// points, about (0, 690) armature units, inside the target area, and the ice-bag bone just above it
// where the dragged bag is put down, P + (0, 370).
#pragma once

#include <array>

#include "engine/core/Geometry.hpp"

namespace bumphead {

// --- the patient (its armature is treatment::demoConfig's row 3) -------------------------------
inline constexpr const char* PATIENT_IDLE = "idle";
inline constexpr const char* PATIENT_APPLY = "apply";    // takes the ice bag onto its head (once)
inline constexpr const char* PATIENT_REST = "rest";      // holds it there
inline constexpr const char* PATIENT_SHRINK = "shrink";  // the bump goes down (once)
inline constexpr const char* PATIENT_SMILE = "smile";
inline constexpr const char* ICE_BAG_BONE = "iceBag";  // shown from the applying movement on
inline constexpr const char* BUMP_BONE = "bump";

// --- the ice bag ---------------------------------------------------------------------------------
inline constexpr const char* ICE_BAG_FILE = "ice_bag.json";
inline constexpr const char* ICE_BAG = "ice_bag";
inline constexpr float ICE_BAG_SCALE = 0.6f;
inline constexpr int ICE_BAG_Z = 2;
inline constexpr float PRESENT_DELAY = 1;
inline constexpr stage::Vec2 ICE_BAG_PLACE = {0, 370};
inline constexpr float ICE_BAG_PLACE_TIME = 0.3f;
inline constexpr float APPLY_DELAY = 0.6f;  // after the release on the bump

// --- the target --------------------------------------------------------------------------------
inline constexpr const char* DOTTED_LINE = "bump_outline.png";
inline constexpr stage::Vec2 DOTTED_LINE_OFFSET = {0, 310};
inline constexpr stage::Vec2 WOLLEN_AREA_OFFSET = {-60, 255};  // lower-left corner
inline constexpr stage::Size WOLLEN_AREA_SIZE = {120, 110};
inline constexpr int WOLLEN_AREA_Z = 25;
inline constexpr stage::Vec2 HAND_TIP_OFFSET = {30, 290};

// --- the win -------------------------------------------------------------------------------------
inline constexpr stage::Vec2 PARTICLE_OFFSET = {0, 230};
inline constexpr float PARTICLE_SCALE = 0.8f;

// --- sounds ------------------------------------------------------------------------------------
inline constexpr const char* ICE_BAG_SOUND = "ice_bag.ogg";
inline constexpr const char* PROMPT = "voice_ice_bag.ogg";
inline constexpr const char* ICE_ON_SOUND = "ice_on_bump.ogg";

// --- what the lobby loads for the game (its row of treatment::demoConfig) ---------------------
// The finger hint's file is already among the lobby's own.
inline constexpr std::array<const char*, 1> TOOL_FILES = {ICE_BAG_FILE};
inline constexpr std::array<const char*, 1> PICTURES = {DOTTED_LINE};

}  // namespace bumphead
