// Reads the XML property list of a sprite sheet (docs/sheet-format.md) into plain frame records.
// Internal to the render module: SpriteFrameCache turns the records into frames.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace stage {

struct SheetFrameRecord {
    std::string name;
    Rect rect;  // texture pixels, origin top-left
    Size sourceSize;
    Vec2 offset;  // points, y up
};

struct SheetRecord {
    std::vector<SheetFrameRecord> frames;
    std::string textureFileName;  // from the metadata; may be empty
    std::optional<Size> textureSize;
};

// The largest sheet description read, bytes (the game's biggest is about 17 KB).
inline constexpr std::size_t SHEET_FILE_LIMIT = 4u << 20;

// Parses text; on failure returns nothing and sets error to what is wrong (without the file name).
std::optional<SheetRecord> parseSheet(const std::string& text, std::string& error);

// "{{x,y},{w,h}}", "{x,y}": the numbers in order; nothing when the text is not such a string.
std::optional<std::vector<float>> parseBraceNumbers(const std::string& text);

}  // namespace stage
