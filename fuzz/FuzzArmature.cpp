// Fuzz target: the armature file reader and the figure builder. A file that parses must build
// into figures (or fail as a programming error would, with stage::Error) and play each movement.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureAnimation.hpp"
#include "engine/armature/ArmatureParser.hpp"
#include "engine/core/ErrorGuard.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    stage::ArmatureParseResult parsed = stage::parseArmatureFile(text);
    if (!parsed.ok()) {
        if (parsed.error.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& armature : parsed.data->armatures) {
        try {
            auto figure = stage::Armature::create(armature);
            auto* animation = figure->getAnimation();
            for (int i = 0; i < animation->getMovementCount() && i < 8; ++i) {
                animation->playWithIndex(i);
                for (int step = 0; step < 4; ++step)
                    animation->update(0.25f);
                figure->getLocalBounds();
            }
        } catch (const stage::Error&) {
            // A nested figure that is not loaded: the builder's documented refusal.
        }
    }
    return 0;
}
