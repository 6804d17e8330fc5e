// Ready-made motions of the orv toolkit: the swing, pulse, pop-up, shake and fade presets the scenes
// share. Each builds its actions with fixed timings and runs them on the node at once; none stops
// what already runs there (a caller that wants a clean start stops the node's actions first).
// Everything belongs to the node: removing it or stopping its actions ends the preset and cancels
// its done call. Times are seconds, angles degrees clockwise.
//
// "s" below is the node's drawn x scale (Node::getNodeScaleX) when the preset is called. Scale
// actions set that same drawn scale, so for armature figures, whose design scale differs, callers
// that pass a scale pass the drawn one.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/actions/Action.hpp"
#include "engine/core/Node.hpp"

namespace orv {

// Forever: rotate to +angle over duration, then to −angle over duration (absolute angles).
void lrRotateTo(stage::Node* node, float duration, float angle);

// Forever: scale to sx + step over 0.8 s, then back to sx over 0.8 s (both axes). sx defaults to s;
// sy is accepted for the callers' sake and not used. Returns the forever action, to stop it with.
std::shared_ptr<stage::Action> btnShowAction1(stage::Node* node, std::optional<float> sx = {},
                                              std::optional<float> sy = {}, float step = 0.1f);

// Pop-up: show the node at opacity 255 and scale 0.1, then scale to pre (0.2 s), pre + add,
// pre − add, pre (0.15 s each), then call done; 0.65 s in all. pre defaults to s.
void popout(stage::Node* node, float add, std::optional<float> pre = {}, std::function<void()> done = {});

// Shake: scale to s + 0.25, s − 0.1, s + 0.05, s, 0.15 s each, then call done; 0.6 s in all.
void touchShake1(stage::Node* node, std::function<void()> done = {});
// The same shake about pre instead of s.
void touchShake2(stage::Node* node, float pre, std::function<void()> done = {});

// Shows the node, then fades it in over t from its current opacity to full.
void fadeIn2(stage::Node* node, float t);
// Fades the node out over t, hides it, then calls done. The fade runs under FADE_OUT_TAG.
void fadeOut2(stage::Node* node, float t, std::function<void()> done = {});
inline constexpr int FADE_OUT_TAG = 0x66616465;
// Whether a fadeOut2 runs on the node: a tool on its way out takes no new touch, which would
// stop the fade (and whatever waits on it) by grabbing the tool.
bool isFadingOut(const stage::Node* node);

}  // namespace orv
