// ArmatureParser: reads the text of an armature file (docs/armature-format.md) into ArmatureFileData.
//
// A malformed file is data, not a programming error: parsing never throws. It yields no data and one
// message naming the first offending field by its path in the document, for example
// `armatures[0].movements[2].tracks.head[1].ease: unknown easing "bouncy"`. Safe to call on any
// thread (the registry parses on a worker).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.hpp"

namespace stage {

struct ArmatureParseResult {
    std::shared_ptr<ArmatureFileData> data;  // null when the file is malformed
    std::string error;                       // "" on success
    bool ok() const { return data != nullptr; }
};

ArmatureParseResult parseArmatureFile(std::string_view text);

}  // namespace stage
