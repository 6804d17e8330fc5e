// BonePose: a bone's animated state at one instant — the movement's offsets from the rest pose and
// its absolute display values — with the keyframe sampling and blending rules of the armature format
// (docs/armature-format.md, "Keyframe" and "Playback").
#pragma once

#include <vector>

#include "engine/armature/ArmatureData.hpp"

namespace stage {

struct BonePose {
    float x = 0, y = 0;            // added to the rest position (armature units)
    float rotation = 0;            // added to the rest rotation (degrees clockwise)
    float scaleX = 1, scaleY = 1;  // multiply the rest scale
    float opacity = 255;           // the bone's own display, 0–255
    int display = 0;               // display index, -1 = none
    int z = 0;
    bool visible = true;

    bool operator==(const BonePose&) const = default;
};

// The pose of a bone that the current movement does not animate: its rest pose.
BonePose restPose(const BoneData& bone);

// Samples a keyframe track (sorted by frame, at least one key) at time t in frames.
BonePose sampleTrack(const std::vector<Keyframe>& keys, double t);

// The continuous values interpolated linearly by weight w (0 = from, 1 = to); display, z and
// visibility are taken from `to` at once.
BonePose blendPose(const BonePose& from, const BonePose& to, float w);

}  // namespace stage
