// One row of a touchable figure's configuration (BoneStandTouch): which armature, where, how large,
// what it idles with and how it answers a tap. The title screen and the waiting room build their
// decorations from tables of these.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct BoneStandTouchConfig {
    std::string name;  // armature name
    float posx = 0;    // position in the parent, points
    float posy = 0;
    float scale = 1;    // design scale
    std::string stand;  // idle movement; "": the figure plays nothing of its own accord
    std::string touch;  // reaction movement; "": taps are taken but do nothing
    std::string sound;  // sound file (in the sound folders) played as the reaction starts; "": silence
    // Bones that each get their own touch area, in order; absent: one area over the whole figure.
    std::optional<std::vector<std::string>> touchNodeCf;
    // When set, the figure's touch areas let touches through to what lies below.
    bool sawllow = false;
};
