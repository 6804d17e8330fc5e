// InputRecorder: writes every input the game receives (the window's, the bot's, the monkey's, a
// replayed file's) to a pelu-input file (InputScript), so that the run can be played again with
// --replay-input. A frame driver only to count the run's time: the runner puts it first, so input
// that comes after a frame's step is stamped with the next frame's time, when a replay delivers it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "app/FrameDriver.hpp"
#include "app/InputScript.hpp"
#include "engine/input/InputWatch.hpp"

class InputRecorder : public FrameDriver, public stage::InputWatch::Listener {
  public:
    // Starts writing to path for a window of width x height pixels; null (and why) when the file
    // cannot be made.
    static std::unique_ptr<InputRecorder> open(const std::string& path, int width, int height,
                                               std::string& error);
    ~InputRecorder() override;

    void beforeUpdate(int, float) override {}
    void afterUpdate(int frame, float dt) override;

    void touch(stage::TouchPhase phase, stage::Vec2 point) override;
    void key(const std::string& name) override;
    void appEvent(stage::AppEvent event) override;
    void frameSize(int pixelWidth, int pixelHeight) override;

  private:
    explicit InputRecorder(std::FILE* file) : file_(file) {}
    void write(InputEvent event);

    std::FILE* file_;
    double now_ = 0;
    bool written_ = false;  // since the last flush
    bool failed_ = false;
};
