// A scene record names one scene to enter: the scene class, its constructor arguments, and how it
// comes on the stage (transition name, time in seconds, an extra transition parameter). A scene
// list is an ordered list of records; entering it builds them all and shows the first.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

using SceneArgs = std::vector<std::any>;

struct SceneRecord {
    std::string name;
    SceneArgs args;
    std::string transition;     // empty: the new scene replaces the old one at once
    std::optional<float> time;  // seconds; absent with a transition means 0.2 s
    std::any extra;

    static constexpr float DEFAULT_TRANSITION_TIME = 0.2f;
    // The transition time actually used (0 without a transition).
    float transitionTime() const { return transition.empty() ? 0 : time.value_or(DEFAULT_TRANSITION_TIME); }
};

using SceneList = std::vector<SceneRecord>;
