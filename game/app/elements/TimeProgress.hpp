// TimeProgress: the fever treatment's thermometer gauge at the left of the stage. A frame with a
// bar of mercury that fills from the bottom, a glass shine and a hot badge over it; the whole gauge
// fades in over 1 s when it is made. progressAct moves the mercury to a new level over a time.
#pragma once

#include <memory>

#include "app/common/SpriteWrapper.hpp"
#include "engine/actions/Action.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/ProgressTimer.hpp"

class TimeProgress : public stage::Node {
  public:
    using Ptr = std::shared_ptr<TimeProgress>;

    static Ptr create();
    TimeProgress();

    // Moves the mercury from where it is to percentage (0–100) over time seconds; a move still
    // running stops where it is and the new one starts from there.
    void progressAct(float time, float percentage);

    orv::SpriteWrapper::Ptr frame;
    stage::ProgressTimer::Ptr mercury;

  private:
    std::shared_ptr<stage::Action> move_;
};
