// HandTip: the pointing-finger hint of the treatment games. Every 6 seconds the finger shows up at one
// of its spots (drawn anew each cycle) and either taps (fingerSeqAct) or slides sideways
// (fingerMoved), then fades away, until the game calls fingerDel.
//
// Spots are points in the coordinates of the hint's parent. The hint is built hidden and unplaced;
// the caller adds it to a parent and starts one kind of cycle once (starting a second chain while
// one is pending would run two). Every step is an action on the hint itself, so removing it cancels
// whatever it still had scheduled. The finger armature (HAND_TIP_FILE) must be loaded.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/elements/BonesEx.hpp"
#include "engine/actions/Action.hpp"
#include "engine/core/Geometry.hpp"

class HandTip : public BonesEx {
  public:
    using Ptr = std::shared_ptr<HandTip>;

    // config: at least one spot. movePos: the slide distance for each spot, in the same order
    // (none: 70 points to the right everywhere).
    static Ptr create(std::vector<stage::Vec2> config,
                      std::optional<std::vector<float>> movePos = std::nullopt);
    HandTip(std::vector<stage::Vec2> config, std::optional<std::vector<float>> movePos);

    // The tap cycle; each cycle schedules the next one 6 s after its start.
    void fingerSeqAct();
    // The same as fingerSeqAct.
    void beginShowHand();
    // The slide cycle; each cycle schedules the next one 6 s after its start.
    void fingerMoved();
    // Cancels the next cycle, fades the finger out and removes it from its parent 0.2 s later.
    void fingerDel();
    // What a game does once the child has done what the hint shows: fingerDel, and the game lets go
    // of the hint, and of the pending start of its first cycle when it keeps one (which is removed).
    // Nothing when the hint is already gone.
    static void dismiss(Ptr& hint);
    static void dismiss(Ptr& hint, std::shared_ptr<stage::Action>& pendingStart);

    std::vector<stage::Vec2> config;
    std::optional<std::vector<float>> movePos;
    // The pending start of the next cycle; null before the first cycle.
    std::shared_ptr<stage::Action> fingerSeq;

  private:
    // Draws a spot, shows the finger there at opacity 0 and fades it in; returns the spot's index.
    std::size_t appearAtRandomSpot();
    void scheduleNext(void (HandTip::*cycle)());
};
