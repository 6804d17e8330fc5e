// ArmatureParser: reads the text of an armature file (docs/armature-format.md) into ArmatureFileData.
//
// A malformed file is data, not a programming error: parsing never throws. It yields no data and one
// message naming the first offending field by its path in the document, for example
// `armatures[0].movements[2].tracks.head[1].ease: unknown easing "bouncy"`. Safe to call on any
// thread (the registry parses on a worker).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.hpp"

namespace stage {

// The ranges the reader holds numbers to (docs/armature-format.md, "Limits"): far beyond what a
// figure needs, near enough that no pose, time or bounding box overflows a float.
inline constexpr double ARMATURE_POSITION_LIMIT = 100000;  // x, y and bounds, armature units
inline constexpr double ARMATURE_ROTATION_LIMIT = 36000;   // degrees (a hundred turns)
inline constexpr double ARMATURE_SCALE_LIMIT = 1000;       // scaleX, scaleY (either sign)
inline constexpr double ARMATURE_PIVOT_LIMIT = 1000;       // pivotX, pivotY, fractions of the picture
inline constexpr double ARMATURE_FPS_MIN = 1;              // fps, frames per second
inline constexpr double ARMATURE_FPS_MAX = 240;
inline constexpr int ARMATURE_LENGTH_LIMIT = 100000;  // length and durationTo, frames
// The largest armature file read (bytes); the game's largest is about 50 KB.
inline constexpr std::size_t ARMATURE_FILE_LIMIT = 16u << 20;

struct ArmatureParseResult {
    std::shared_ptr<ArmatureFileData> data;  // null when the file is malformed
    std::string error;                       // "" on success
    bool ok() const { return data != nullptr; }
};

ArmatureParseResult parseArmatureFile(std::string_view text);

}  // namespace stage
