// The lobby characters' asset roles and tables: the patient's costumes and voices (skinConfig),
// the doctor's movements and voices, the diagnosis bubble's pictures and treatment classes, the
// injury vignettes and the ailment panel. Every table is indexed by patient index - 1.
#pragma once

#include <array>

#include "app/config/LobbyConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "engine/core/Geometry.hpp"

namespace lobby {

// --- the patient (IllnessAnimal) -------------------------------------------------------------
inline constexpr const char* PATIENT_ARMATURE = "patient";
// Costume 1's sheet, the one the rig's file loads; the others carry the same frame names.
inline constexpr const char* PATIENT_DEFAULT_SKIN = "patient_1";
inline constexpr const char* PATIENT_IDLE = "idle";
inline constexpr const char* PATIENT_WALK = "walk";
inline constexpr const char* PATIENT_COMPLAINT = "complaint";
inline constexpr const char* PATIENT_HAPPY = "happy";
inline constexpr const char* FOOTSTEPS_SOUND = "footsteps.ogg";

struct SkinRow {
    const char* skin;       // the costume's sheet base name
    const char* complaint;  // voice clip
    const char* sad;        // played with the footsteps; "" for none
};
inline constexpr std::array<SkinRow, PATIENT_COUNT> skinConfig = {{
    {"patient_1", "complaint_1.ogg", ""},
    {"patient_2", "complaint_2.ogg", "sad_elephant.ogg"},
    {"patient_3", "complaint_3.ogg", "sad_bear.ogg"},
    {"patient_4", "complaint_4.ogg", ""},
    {"patient_5", "complaint_5.ogg", ""},
    {"patient_6", "complaint_6.ogg", ""},
    {"patient_7", "complaint_7.ogg", ""},
}};

// --- the doctor (Pelu) -------------------------------------------------------------------------
inline constexpr const char* PELU_ARMATURE = "pelu";
inline constexpr const char* PELU_IDLE = "idle";
inline constexpr const char* PELU_WALK = "walk";
inline constexpr const char* PELU_ASKING = "asking";
inline constexpr const char* PELU_TALKING = "talking";
inline constexpr const char* PELU_ASKING_VOICE = "pelu_ask.ogg";
inline constexpr const char* PELU_SUGGESTION_VOICE = "pelu_suggest.ogg";
inline constexpr float PELU_SCALE = 0.58f;

// --- the diagnosis bubble (PeluTip) ----------------------------------------------------------
inline constexpr const char* BUBBLE = "bubble.png";
inline constexpr const char* QUESTION_MARK = "question_mark.png";
// The ailment pictures of the bubble and the panel.
inline constexpr std::array<const char*, PATIENT_COUNT> AILMENT_PICTURES = {
    "ailment_1.png", "ailment_2.png", "ailment_3.png", "ailment_4.png",
    "ailment_5.png", "ailment_6.png", "ailment_7.png"};
// The treatment game each ailment picture starts, as registered in treatment::demoConfig.
inline constexpr std::array<const char*, PATIENT_COUNT> CURE_CLASSES = [] {
    std::array<const char*, PATIENT_COUNT> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = treatment::demoConfig[i].game;
    return names;
}();

// --- the injury vignette (TipAnimal) --------------------------------------------------------
struct VignetteRow {
    const char* armature;
    stage::Vec2 offset;  // added to the patient's position when the vignette is built
    float scale;         // design scale
    const char* first;   // movement played first
    const char* second;  // played when the first completes; "" for none
    const char* sound;   // "" for none
};
inline constexpr std::array<VignetteRow, PATIENT_COUNT> tipAnimalConfig = {{
    {"vignette_1", {-180, 180}, 0.8f, "walk", "fall", "vignette_1.ogg"},
    {"vignette_2", {-180, 255}, 0.8f, "wind", "", "vignette_2.ogg"},
    {"vignette_3", {-200, 280}, 0.8f, "hit", "dizzy", "vignette_3.ogg"},
    {"vignette_4", {-200, 280}, 0.8f, "tumble", "stuck", "vignette_4.ogg"},
    {"vignette_5", {-200, 280}, 0.8f, "rain", "shiver", "vignette_5.ogg"},
    {"vignette_6", {-180, 280}, 0.8f, "nervous", "", ""},
    {"vignette_7", {-200, 280}, 0.8f, "bitten", "", "vignette_7.ogg"},
}};

// --- the ailment panel (Btn) -------------------------------------------------------------------
inline constexpr const char* PANEL = "panel.png";
inline constexpr const char* PANEL_CLOSE = "panel_close.png";
// In the panel's own coordinates.
inline constexpr stage::Vec2 PANEL_CLOSE_POS = {670, 480};
inline constexpr std::array<stage::Vec2, PATIENT_COUNT> PANEL_ITEM_POS = {
    {{170, 343}, {305, 343}, {440, 343}, {575, 343}, {235, 200}, {370, 200}, {505, 200}}};

}  // namespace lobby
