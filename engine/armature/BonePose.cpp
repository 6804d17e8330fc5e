/*
 * Turns keyframes into a bone's pose at one time and mixes two poses by weight. Sampling finds the
 * two keys around the time, eases the progress between them and interpolates; display, z and
 * visibility are not interpolated but come whole from one side.
 */
#include "engine/armature/BonePose.hpp"

#include <algorithm>

namespace stage {
namespace {

BonePose fromKey(const Keyframe& k) {
    BonePose p;
    p.x = k.x;
    p.y = k.y;
    p.rotation = k.rotation;
    p.scaleX = k.scaleX;
    p.scaleY = k.scaleY;
    p.opacity = k.opacity;
    p.display = k.display;
    p.z = k.z;
    p.visible = k.visible;
    return p;
}

float lerp(float a, float b, float w) {
    return a + (b - a) * w;
}

}  // namespace

BonePose restPose(const BoneData& bone) {
    BonePose p;
    p.display = bone.display;
    p.z = bone.z;
    return p;
}

// The two end checks hold the first or last pose outside the track. They also guarantee a key on
// both sides of t below, with a.frame <= t < b.frame, so the division is never by zero. Linear
// keys at 0 and 10 with x 0 and 50 give u = 0.4 and x = 20 at t = 4.
BonePose sampleTrack(const std::vector<Keyframe>& keys, double t) {
    if (t <= keys.front().frame) return fromKey(keys.front());
    if (t >= keys.back().frame) return fromKey(keys.back());
    // The first key after t; the segment starts one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const Keyframe& k) { return time < k.frame; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float u = static_cast<float>((t - a.frame) / (b.frame - a.frame));
    float w = easeTween(a.ease, u);
    BonePose p = fromKey(a);  // display, z and visibility step
    p.x = lerp(a.x, b.x, w);
    p.y = lerp(a.y, b.y, w);
    // Angles are plain numbers: 350 to 10 turns back through 180, not forward through 0.
    p.rotation = lerp(a.rotation, b.rotation, w);
    p.scaleX = lerp(a.scaleX, b.scaleX, w);
    p.scaleY = lerp(a.scaleY, b.scaleY, w);
    // An overshooting curve can push w past 1, hence the clamp.
    p.opacity = std::clamp(lerp(a.opacity, b.opacity, w), 0.0f, 255.0f);
    return p;
}

BonePose blendPose(const BonePose& from, const BonePose& to, float w) {
    BonePose p = to;
    p.x = lerp(from.x, to.x, w);
    p.y = lerp(from.y, to.y, w);
    p.rotation = lerp(from.rotation, to.rotation, w);
    p.scaleX = lerp(from.scaleX, to.scaleX, w);
    p.scaleY = lerp(from.scaleY, to.scaleY, w);
    p.opacity = lerp(from.opacity, to.opacity, w);
    return p;
}

}  // namespace stage
