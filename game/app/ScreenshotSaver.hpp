// ScreenshotSaver: the one way a run of --screenshots writes its PNGs (the shot of every second,
// the key moments, the last frame). The first one that cannot be written (a full disk, a folder
// gone) is said once on the console and ends the screenshots of the run: the part written is
// removed rather than left as a broken PNG, and nothing more is tried.
#pragma once

#include <string>

namespace stage {
class Renderer;
}

class ScreenshotSaver {
  public:
    explicit ScreenshotSaver(stage::Renderer& renderer) : renderer_(renderer) {}

    // Saves the screen as a PNG at path; false when it failed now or the screenshots have stopped.
    bool save(const std::string& path);
    bool hasStopped() const { return stopped_; }

  private:
    stage::Renderer& renderer_;
    bool stopped_ = false;
};
