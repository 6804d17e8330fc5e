// The scraped-knee treatment's asset roles and layout: the leg close-up, the two wiping tools with
// the pictures they wipe away (their Eraser rows), the debris on the knee, and the plaster tray.
// Positions are offsets from the leg's position L = (cx - 150, cy + 90) in the patient layer unless
// said otherwise; sizes are design points.
//
// The brush of each wiping tool sits at a fixed offset from the finger that depends on the size of
// the picture it wipes (see Eraser): finger + (x - Tw/2, y - Th/2), w × h, for the brush (x, y, w, h)
// and the picture Tw × Th. With the bloodstain at 141 × 171 points the cotton bud wipes
// (-17.5, 42.5)–(9.5, 105.5) from the finger, where the bud's cotton tip is when it is held by its
// middle; with the second overlay at 180 × 252 the disinfectant wipes (-117, 2)–(-57, 62), where
// its dabbing end is. A picture of another size moves the brush, so tool and picture go together.
#pragma once

#include <array>

#include "engine/core/Geometry.hpp"

namespace trip {

inline constexpr stage::Vec2 LEG_OFFSET = {-150, 90};  // L from the screen centre

// --- pictures ----------------------------------------------------------------------------------
inline constexpr const char* LEG = "trip_leg.png";
// Under the second overlay until it is wiped away: the knee wet with disinfectant.
inline constexpr const char* WATER = "trip_water.png";
inline constexpr const char* WOUND = "trip_wound.png";
inline constexpr const char* COTTON_BUD = "trip_cotton_bud.png";
inline constexpr const char* BLOODSTAIN = "trip_blood.png";
inline constexpr const char* DISINFECTANT = "trip_disinfectant.png";
inline constexpr const char* SECOND_OVERLAY = "trip_dirt.png";
inline constexpr const char* BIG_STONE = "trip_stone_big.png";
inline constexpr const char* MIN_STONE = "trip_stone_small.png";
inline constexpr const char* BIG_TREE = "trip_twig_big.png";
inline constexpr const char* MIN_TREE = "trip_twig_small.png";
inline constexpr const char* TRAY = "trip_tray.png";
inline constexpr const char* DOTTED_LINE = "trip_plaster_outline.png";

// --- sounds ------------------------------------------------------------------------------------
inline constexpr const char* COTTON_PROMPT = "voice_cotton.ogg";
inline constexpr const char* DISINFECT_PROMPT = "voice_disinfect.ogg";
inline constexpr const char* PLASTER_PROMPT = "voice_plaster.ogg";
inline constexpr const char* FALL_SOUND = "debris_fall.ogg";
inline constexpr const char* DISINFECT_SOUND = "disinfect.ogg";

// --- the stage -----------------------------------------------------------------------------------
inline constexpr float LEG_SCALE = 0.8f;
inline constexpr stage::Vec2 WATER_OFFSET = {48, 35};
inline constexpr float WATER_SCALE = 0.65f;
inline constexpr stage::Vec2 WOUND_OFFSET = {50, 35};
inline constexpr int WOUND_Z = 20;
inline constexpr float PRESENT_DELAY = 1;  // the bud comes in and the disinfectant's overlay shows

// --- the two erasers -------------------------------------------------------------------------
// An Eraser row; rTexturePos is written as an offset from L.
struct EraserRow {
    const char* eraserSkin;
    const char* eraserSprite;
    float skinScale;
    float spriteScale;
    stage::Rect eraserRect;  // brush offset x, y and size w, h
    stage::Vec2 rTextureOffset;
};
inline constexpr EraserRow COTTON = {COTTON_BUD, BLOODSTAIN, 0.6f, 1, {53, 128, 27, 63}, {50, 40}};
inline constexpr EraserRow DISINFECT = {DISINFECTANT, SECOND_OVERLAY,     0.6f,
                                        0.65f,        {-27, 128, 60, 60}, {48, 35}};

// --- the debris ------------------------------------------------------------------------------
// A piece's collision rectangle from its position and content size (w, h) with (x0, y0) the
// lower-left corner: (x0 + dx, y0 + dy, w * k, h * k). The node scale plays no part.
struct DebrisRow {
    const char* picture;
    stage::Vec2 offset;  // from L
    float scale;
    float dx, dy, k;
};
inline constexpr std::array<DebrisRow, 4> debrisConfig = {{
    {BIG_STONE, {80, 70}, 1, 0, 0, 0.9f},
    {MIN_STONE, {20, 35}, 1, 0, 0, 0.9f},
    {BIG_TREE, {100, -10}, 0.9f, 20, 20, 0.6f},
    {MIN_TREE, {0, 80}, 1, 10, 5, 0.6f},
}};
inline constexpr int DROPPED_TAG = 100;
inline constexpr float DEBRIS_PUSH = 10;
inline constexpr float DEBRIS_PUSH_TIME = 0.2f;
inline constexpr float DEBRIS_FALL_TIME = 1;
inline constexpr float DEBRIS_FALL_Y = -400;
// The cotton bud's tip: an area at TIP_POINT in the bud's own coordinates; its collision rectangle
// starts at that point on screen + TIP_SHIFT and has the size TIP_SIZE whatever the bud's scale.
inline constexpr stage::Vec2 TIP_POINT = {5, 250};
inline constexpr stage::Size TIP_AREA_SIZE = {60, 70};
inline constexpr int TIP_AREA_Z = 100;
inline constexpr stage::Vec2 TIP_SHIFT = {5, -5};
inline constexpr stage::Size TIP_SIZE = {60 * 0.4f, 70 * 0.7f};

// --- the phases ------------------------------------------------------------------------------
inline constexpr stage::Vec2 PARTICLE_OFFSET = {50, 40};
inline constexpr float COTTON_PARTICLE_SCALE = 0.8f;
inline constexpr float DISINFECT_PARTICLE_SCALE = 1;
inline constexpr float PLASTER_PARTICLE_SCALE = 0.8f;
inline constexpr float DISINFECT_DELAY = 1;  // after the bloodstain is clean

// --- the plasters ------------------------------------------------------------------------------
inline constexpr float TRAY_SCALE = 0.6f;
inline constexpr float TRAY_SLIDE_TIME = 0.5f;
inline constexpr float TRAY_READY_MARGIN = 20;  // the tray's ready x is right - width * scale + this
inline constexpr float PLASTERS_DELAY = 0.8f;
struct PlasterRow {
    const char* picture;
    stage::Vec2 offset;  // from the tray
};
inline constexpr std::array<PlasterRow, 5> woundplastConfig = {{
    {"trip_plaster_1.png", {0, 100}},
    {"trip_plaster_2.png", {0, 50}},
    {"trip_plaster_3.png", {0, 0}},
    {"trip_plaster_4.png", {0, -50}},
    {"trip_plaster_5.png", {0, -100}},
}};
inline constexpr int PLASTER_Z = 21;
inline constexpr int DRAGGED_PLASTER_Z = 30;
inline constexpr float PLASTER_SCALE = 0.6f;
inline constexpr float PLASTER_PULSE_STEP = 0.1f;
inline constexpr float DRAGGED_PLASTER_SCALE = 0.9f;
inline constexpr float PLASTER_TURN_TIME = 0.2f;
inline constexpr float OUTLINE_SCALE = 0.9f;
inline constexpr float OUTLINE_ROTATION = 100;  // degrees clockwise; a grabbed plaster turns to match
inline constexpr float OUTLINE_FADE_TIME = 0.3f;
inline constexpr float PLASTER_STICK_TIME = 0.2f;
inline constexpr float PLASTER_RETURN_SPEED = 650;  // points per second

// --- what the lobby loads for the game (its row of treatment::demoConfig) ---------------------
// Trip shows pictures only; its particles load with their bursts.
inline constexpr auto PICTURES = [] {
    std::array<const char*, 13 + woundplastConfig.size()> all = {
        LEG,       WATER,     WOUND,    COTTON_BUD, BLOODSTAIN, DISINFECTANT, SECOND_OVERLAY,
        BIG_STONE, MIN_STONE, BIG_TREE, MIN_TREE,   TRAY,       DOTTED_LINE};
    for (std::size_t i = 0; i < woundplastConfig.size(); ++i)
        all[13 + i] = woundplastConfig[i].picture;
    return all;
}();

}  // namespace trip
