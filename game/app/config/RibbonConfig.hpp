// The confetti shower's two kinds (getWidget_RibbonConfig): row 1 paper strips, row 2 stars. The
// pictures are the confetti roles of the picture folder.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

struct RibbonConfig {
    std::vector<std::string> pathTbl;  // pictures a piece is drawn from, chosen uniformly
    float scale = 1;                   // the piece's scale (a sprite wrapper, so × 0.75 on screen)
    stage::Size placeSize;             // one placement cell, points
    float rotateTime[2] = {0, 0};      // seconds per quarter turn, low and high
    float offX_variance = 0;           // full width of the sideways drift range, points
    float offY_variance = 0;           // full width of the fall-distance range, points
    float speed_variance = 0;          // full width of the fall-speed range, points per second
};

inline constexpr int RIBBON_STRIPS = 1;
inline constexpr int RIBBON_STARS = 2;

// Row 1 or 2; any other row is a programming error.
const RibbonConfig& getWidget_RibbonConfig(int row);
