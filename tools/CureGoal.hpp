// CureGoal: the end of a whole-game autoplay run. It watches the game after every frame and counts
// the cures (a treatment reaching its win); once the wanted number is reached and that patient's
// celebration has brought the next patient in, the run ends with 0. When nothing moves on for
// STUCK_AFTER seconds of game time (no scene, patient, vignette, bubble, tool, win or celebration
// changes) the run ends with 1 and a one-line reason.
//
// As a frame driver (pelu-clinic --autoplay) it prints how the run ended: the cures on stdout, or
// the reason it got stuck on stderr.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameDriver.hpp"

class CureGoal : public FrameDriver {
  public:
    static constexpr double STUCK_AFTER = 60;

    explicit CureGoal(int cures);

    // After each step; now is the game's clock.
    void afterStep(double now);
    // 0 when done, 1 when stuck; nothing while the run goes on.
    std::optional<int> exitCode() const override { return exitCode_; }

    void beforeUpdate(int, float) override {}
    // afterStep on the game's clock, and the closing line once the run ends.
    void afterUpdate(int frame, float dt) override;
    // Why the run ended (one line), or empty.
    const std::string& reason() const { return reason_; }

    struct Cure {
        int patient;
        double wonAt;  // game seconds
    };
    const std::vector<Cure>& cures() const { return cures_; }

  private:
    // Everything whose change counts as the game moving on.
    struct Look {
        const void* scene = nullptr;
        const void* patient = nullptr;
        const void* vignette = nullptr;
        const void* cure = nullptr;
        const void* tool = nullptr;  // the treatment's latest tool presentation
        bool bubble = false;
        bool won = false;
        bool celebrating = false;
        bool operator==(const Look&) const = default;
    };
    static Look look();
    std::string where() const;

    int wanted_;
    std::vector<Cure> cures_;
    std::weak_ptr<const void> countedGame_;  // weak: a new game may take a freed one's address
    bool celebrated_ = false;                // the last counted cure's celebration has begun
    Look last_;
    double lastProgress_ = 0;
    std::optional<int> exitCode_;
    std::string reason_;
};
