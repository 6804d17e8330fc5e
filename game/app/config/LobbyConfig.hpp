// The waiting room's asset roles, its four decorative figures, the thank-you clips of the
// celebration and the armature files the lobby itself shows. Positions are design points; children
// of the background use the background's own coordinates, written as a design-canvas x plus
// ADD_BG_WIDTH. Names are files below the picture folder or the sound folder.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/config/BoneStandTouchConfig.hpp"
#include "app/config/DisplayConfig.hpp"
#include "engine/core/Geometry.hpp"

namespace lobby {

inline constexpr int PATIENT_COUNT = 7;

inline constexpr const char* BACKGROUND = "lobby_bg.png";
inline constexpr const char* DOOR = "lobby_door.png";
inline constexpr const char* DOOR2 = "lobby_door2.png";
inline constexpr const char* LIST_BUTTON = "ailment_list.png";
inline constexpr const char* HOME_BUTTON = "home.png";
inline constexpr const char* MUSIC = "music_lobby.ogg";

// The home button and the ailment-list button sit in the top corners: x as a fraction of W, y as a
// fraction of the height, both at this scale.
inline constexpr float CORNER_X = 0.06f;
inline constexpr float CORNER_Y = 0.91f;
inline constexpr float CORNER_SCALE = 0.55f;

// Depths on the lobby scene, back to front. The treatment game and the celebration's backdrop
// come at SelScene::CURE_Z (100), the confetti above them.
inline constexpr int FIGURE_Z = 2;  // the doctor, his bubble and the ailment-list button
inline constexpr int VIGNETTE_LAYER_Z = 3;
inline constexpr int DIM_Z = 3;
inline constexpr int VIGNETTE_Z = 4;
inline constexpr int PATIENT_Z = 5;
inline constexpr int PANEL_Z = 20;
inline constexpr int TAP_AREA_Z = 25;
inline constexpr int HOME_Z = 99;
inline constexpr int CONFETTI_Z = 110;

// The two doors, children of the background.
inline constexpr stage::Vec2 DOOR_POS = {894 + ADD_BG_WIDTH, 454};
inline constexpr float DOOR_SCALE = 1.01f;
inline constexpr stage::Vec2 DOOR2_POS = {800 + ADD_BG_WIDTH, 200};

// The invisible areas where a tap dismisses a showing vignette: one over the vignette, one over
// the patient; lower-left corners from the screen centre.
inline constexpr stage::Size VIGNETTE_AREA_SIZE = {480, 320};
inline constexpr stage::Vec2 VIGNETTE_AREA_FROM_CENTRE = {-270, -100};
inline constexpr stage::Size PATIENT_AREA_SIZE = {150, 240};
inline constexpr stage::Vec2 PATIENT_AREA_FROM_CENTRE = {120, -280};

// The celebration: the happy patient stands below the screen centre and grows from design scale
// 0.2 to engine scale 0.6; the confetti falls from a band just above the top edge.
inline constexpr stage::Vec2 HAPPY_FROM_CENTRE = {0, -50};
inline constexpr float HAPPY_START_SCALE = 0.2f;
inline constexpr float HAPPY_ENGINE_SCALE = 0.6f;
inline constexpr float HAPPY_GROW_TIME = 0.4f;
inline constexpr float RIBBON_WIDTH = 600;
inline constexpr float RIBBON_HEIGHT = 200;
inline constexpr double RIBBON_DENSITY = 0.6;
inline constexpr float RIBBON_FALL = 550;
inline constexpr float RIBBON_SPEED = 280;

// Patients whose treatment wants the host's banner at the top edge (the others at the bottom),
// by patient index - 1.
inline constexpr std::array<bool, PATIENT_COUNT> BANNER_AT_TOP = {false, false, false, true,
                                                                  false, false, true};

// The four waiting-room figures (bgBoneConfig), children of the background.
const std::vector<BoneStandTouchConfig>& bgBoneConfig();

// The patient's thank-you voice clip at the celebration, by patient index - 1.
inline constexpr std::array<const char*, PATIENT_COUNT> winSoundConfig = {
    "thanks_1.ogg", "thanks_2.ogg", "thanks_3.ogg", "thanks_4.ogg",
    "thanks_5.ogg", "thanks_6.ogg", "thanks_7.ogg"};

// The armature files the waiting room and its characters show: the four figures, the doctor, the
// patient rig, the seven vignettes and the finger hint. The treatments add their own files through
// their registry (TreatmentClasses).
const std::vector<std::string>& lobbyBoneFiles();

}  // namespace lobby
