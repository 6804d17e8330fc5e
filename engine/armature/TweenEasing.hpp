// TweenEasing: the easing curves a keyframe segment of an armature movement can use, by the names the
// armature file gives them (docs/armature-format.md, "Easings").
#pragma once

#include <optional>
#include <string_view>

namespace stage {

enum class TweenEasing {
    LINEAR,
    SINE_IN,
    SINE_OUT,
    SINE_IN_OUT,
    QUAD_IN,
    QUAD_OUT,
    QUAD_IN_OUT,
    BACK_OUT,
    BOUNCE_OUT,
    ELASTIC_OUT,
    STEP,
};

// The easing for a name of the file format ("sineInOut"); nothing for an unknown name.
std::optional<TweenEasing> tweenEasingFromName(std::string_view name);

// Maps progress u in [0, 1] through the curve (values outside are clamped first). The result may
// leave [0, 1] for the overshooting curves (backOut, elasticOut).
float easeTween(TweenEasing easing, float u);

}  // namespace stage
