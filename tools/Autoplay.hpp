// Autoplay: the bot that plays the game as a child would. It acts only through injected touches
// and back-key presses, aimed at positions it reads from the scene graph; the game cannot tell it
// from a finger. Seeded, so two runs with one seed behave the same.
//
// It knows the title (it taps the play control), the waiting room (it taps the bubble's ailment
// picture when it shows, and calls a patient it can treat through the ailment panel when the one in
// the room has no game yet) and the treatments it has plans for, which it cures the way a child
// does, missing now and then: the plan registered for the game's class name (Plans). Anywhere else it touches
// something that answers to touch.
//
// It drives a run as a FrameDriver: pelu-clinic attaches it for --autoplay; tests call it
// before each frame they step.
//
// Varied, it plays a whole game the way children do, differently for each seed: for each visit it
// decides whether to dismiss the vignette early, replay it by tapping the patient, jump to another
// patient through the ailment panel, leave the treatment by its back button or press the device's
// back key in the waiting room (and start again from the title).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "app/FrameDriver.hpp"
#include "tools/Steps.hpp"

namespace stage {
class Node;
}
class SelScene;
class StartScene;

class Autoplay : public FrameDriver {
  public:
    explicit Autoplay(std::uint64_t seed);

    // Once per frame before the game steps: the next finger step of the gesture under way, or,
    // after a child's thinking time, the next move.
    void beforeUpdate(int frame, float dt) override;

    // What a varied bot may do beyond curing (see above); the ways that leave a patient uncured
    // (jumps, the back button and the back key) can be kept out.
    void setVaried(bool on, bool leaves = true) {
        varied_ = on;
        leaves_ = leaves;
    }

    using Step = autoplay::Step;
    using Memory = autoplay::Memory;
    void queue(std::vector<Step> gesture) { pending_.insert(pending_.end(), gesture.begin(), gesture.end()); }
    bool isBusy() const { return !pending_.empty(); }

  private:
    // This visit's whims, drawn when its patient walks in.
    struct Whims {
        std::weak_ptr<stage::Node> patient;
        bool dismiss = false, replay = false, jump = false, backButton = false, backKey = false;
    };
    void chooseNextMove();
    // A whim for the lobby's present moment, queued; false when none applies.
    bool lobbyWhim(SelScene& lobby);
    bool playTitle(StartScene& title);
    bool playLobby(SelScene& lobby);
    // A curious child's move: a tap on something under root that answers to touch.
    void touchSomething(stage::Node& root);
    // One of count choices (0 to count - 1), each equally likely.
    std::size_t pick(std::size_t count);

    std::mt19937_64 random_;
    std::mt19937 luck_;  // apart from random_, so the draws of the other treatments stay as they were
    std::deque<Step> pending_;
    float idle_ = 0;
    int waited_ = 0;  // frames the current wait has lasted
    Memory memory_;
    bool varied_ = false, leaves_ = true;
    Whims whims_;
};
