// FrameDriver: something that takes part in every frame of a run from outside the game, such as the
// autoplay bot, a monkey tester or a frame-stats recorder. The runner calls start once the title is
// up, then each frame beforeUpdate (after input, before the game steps) and afterUpdate (after the
// step and the frame's screenshot); once any driver reports an exit code the run ends with it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

class FrameDriver {
  public:
    virtual ~FrameDriver() = default;

    // The game has started; no frame has run yet.
    virtual void start() {}
    // frame counts from 0; dt is the time the coming step advances by, in seconds.
    virtual void beforeUpdate(int frame, float dt) = 0;
    virtual void afterUpdate(int /*frame*/, float /*dt*/) {}
    // An exit code once the driver wants the run to end; nothing while it goes on.
    virtual std::optional<int> exitCode() const { return std::nullopt; }
};

using FrameDrivers = std::vector<std::unique_ptr<FrameDriver>>;
