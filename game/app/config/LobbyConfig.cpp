#include "app/config/LobbyConfig.hpp"

#include "app/config/DisplayConfig.hpp"
#include "app/config/HandTipConfig.hpp"

namespace lobby {

const std::vector<BoneStandTouchConfig>& bgBoneConfig() {
    using Bones = std::vector<std::string>;
    static const std::vector<BoneStandTouchConfig> rows = {
        // The wall clock: idles, takes taps and does nothing with them.
        {"lobby_clock", 390 + ADD_BG_WIDTH, 467, 1, "idle", "", "", std::nullopt},
        // The nurse in the doorway waves when her head is tapped.
        {"lobby_nurse", 894 + ADD_BG_WIDTH, 460, 0.9f, "idle", "wave", "", Bones{"head"}},
        {"lobby_aquarium", 1040 + ADD_BG_WIDTH, 340, 1, "idle", "", "", std::nullopt},
        // The plant reacts but lets the tap through to whatever lies beneath it.
        {"lobby_plant", 410 + ADD_BG_WIDTH, 320, 1, "idle", "touch", "", std::nullopt, true},
    };
    return rows;
}

const std::vector<std::string>& lobbyBoneFiles() {
    static const std::vector<std::string> files = {
        "lobby_clock.json", "lobby_nurse.json", "lobby_aquarium.json", "lobby_plant.json", "pelu.json",
        "patient.json",     "vignette_1.json",  "vignette_2.json",     "vignette_3.json",  "vignette_4.json",
        "vignette_5.json",  "vignette_6.json",  "vignette_7.json",     HAND_TIP_FILE};
    return files;
}

}  // namespace lobby
