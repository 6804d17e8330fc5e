// InputReplay: feeds a pelu-input file (InputScript) back into the game at the times it gives, as
// a frame driver: each event goes in before the first frame that starts at or after its time. Moves
// that fall due in one frame arrive as one, the latest, as the window's own moves do. With the same
// --seed and --size, a run replayed from its recording plays the same.
//
// Without a bot, the run ends (exit 0) a while after the file's last event, unless --seconds ends it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "app/FrameDriver.hpp"
#include "app/InputScript.hpp"

class InputReplay : public FrameDriver {
  public:
    // Seconds a run with nothing but the replay goes on after the file's last event.
    static constexpr double END_AFTER_LAST = 10;

    // endAfterLast: whether to end the run END_AFTER_LAST s after the last event.
    InputReplay(InputScript script, bool endAfterLast);

    // How a resize is carried out (a window is resized for real); by default the frame takes the
    // size and keeps it.
    void setResize(std::function<void(int width, int height)> resize) { resize_ = std::move(resize); }

    void beforeUpdate(int frame, float dt) override;
    void afterUpdate(int frame, float dt) override;
    std::optional<int> exitCode() const override { return exit_; }

    bool isFinished() const { return next_ >= script_.events.size(); }

  private:
    void deliver(const InputEvent& event);

    InputScript script_;
    bool endAfterLast_;
    std::size_t next_ = 0;
    double now_ = 0;
    std::function<void(int, int)> resize_;
    std::optional<std::pair<int, int>> inForce_;  // a headless resize, kept against the renderer's own size
    std::optional<int> exit_;
};
