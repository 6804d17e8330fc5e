// Monkey: a frame driver that plays like a toddler with a bored parent looking on. Stretches of the
// autoplay bot's play (so every scene and treatment is reached) alternate with bursts of random
// taps, drags, long presses, back-key presses (not on the title, where the key quits), background/
// foreground switches and screen resizes.
// Seeded: one seed gives one run.
//
// It counts patient arrivals in the waiting room; every seventh arrival ends a rotation, and the
// node, texture, sound and action counts (PlayCounts) of the waiting room are printed 2 s later,
// at the first settled moment: no scene change runs (so the scene left is released) and no picture
// is loading. The pictures the room holds for the coming patient's treatment are left out of the
// count: they are those of whoever comes next, which has nothing to do with what was played. The
// last visit of a rotation and the count are the bot's alone, so every rotation is measured in the
// same state. The run
// ends with exit code 1 at the first error report or when a count grows (below), and with 0 when
// its time is up.
//
// Growth: the room keeps the treatment last played (with its pictures) until the next one starts,
// so a rotation is compared with the earlier ones that ended on the same game. A count more than a
// tenth (and at least 4) above the first of them grew, and so did one that rose four times in a
// row.
//
// Frames are drawn once in DRAW_EVERY (the drawing dominates a headless frame); the others run the
// whole frame but the draw.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/FrameDriver.hpp"
#include "app/config/LobbyConfig.hpp"
#include "engine/core/Geometry.hpp"
#include "tools/Autoplay.hpp"
#include "tools/PlayCounts.hpp"

namespace stage {
class Scene;
}
class IllnessAnimal;

class Monkey : public FrameDriver {
  public:
    static constexpr int DRAW_EVERY = 30;
    static constexpr int ROTATION = lobby::PATIENT_COUNT;  // arrivals
    static constexpr double MEASURE_DELAY = 2;

    Monkey(std::uint64_t seed, double seconds);

    void start() override;
    void beforeUpdate(int frame, float dt) override;
    void afterUpdate(int frame, float dt) override;
    std::optional<int> exitCode() const override { return exit_; }

    // Whether the counts of rotations that ended on one game show growth (see above).
    static bool showsGrowth(const std::vector<PlayCounts>& rotations, std::string& why);

  private:
    enum class Mode { Bot, Chaos };
    // One random gesture or event onto the monkey's own queue.
    void queueChaos();
    // A number from lo to hi in thousandths of the range, the same on every platform.
    double between(double lo, double hi);
    void runChaosStep();
    void watchArrivals();
    void measure();
    void endRun(int code, const std::string& why);

    Autoplay bot_;
    std::mt19937_64 random_;
    double seconds_;
    double played_ = 0;
    Mode mode_ = Mode::Bot;
    double modeLeft_ = 0;  // seconds
    std::deque<Autoplay::Step> chaos_;
    int waited_ = 0;
    std::optional<stage::Size> frameSize_;  // a resize in force
    double resizeLeft_ = 0;
    double backgroundLeft_ = 0;  // while > 0 the game is in the background
    int frame_ = 0;

    std::weak_ptr<IllnessAnimal> patient_;
    int arrivals_ = 0;
    std::optional<double> measureAt_;
    int reportsAtStart_ = 0;
    int rotations_ = 0;
    std::map<std::string, std::vector<PlayCounts>> byLastGame_;
    std::optional<int> exit_;
};
