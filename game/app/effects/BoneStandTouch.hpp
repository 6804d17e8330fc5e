// BoneStandTouch: a decorative figure of the title screen and the waiting room, driven by one
// configuration row (app/config/BoneStandTouchConfig.hpp). It idles; a tap on one of its touch areas
// plays its reaction once, with a sound, and whenever any movement of the figure completes it goes
// back to its idle. Taps during a reaction are ignored.
//
// The figure installs its own movement handler; replacing it (setMovementEventCallFunc) ends the
// return to idling. The armature must be loaded.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/config/BoneStandTouchConfig.hpp"
#include "app/elements/BonesEx.hpp"

class BoneStandTouch : public BonesEx {
  public:
    using Ptr = std::shared_ptr<BoneStandTouch>;
    enum State { standing = 1, touching = 2 };

    // Builds, places, scales and starts the figure and makes its touch areas.
    static Ptr create(const BoneStandTouchConfig& config);
    explicit BoneStandTouch(const BoneStandTouchConfig& config);

    // The reaction: nothing when there is none or one is playing; otherwise plays it and its sound.
    void touch();
    // Plays the idle, when there is one, and returns to `standing`.
    void stand();

    const BoneStandTouchConfig& getConfig() const { return config_; }
    // Empty until the first idle starts.
    std::optional<State> curState;
    // The areas made at construction, in order (bone names the armature lacks give none).
    std::vector<BonesExTouchArea::Ptr> touchAreas;

  private:
    BoneStandTouchConfig config_;
};
