// The waiting room's asset roles, its four decorative figures, the thank-you clips of the
// celebration and the armature files the lobby itself shows. Positions are design points; children
// of the background use the background's own coordinates, written as a design-canvas x plus
// ADD_BG_WIDTH. Names are files below the picture folder or the sound folder.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/config/BoneStandTouchConfig.hpp"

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
