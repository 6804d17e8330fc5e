// IllnessAnimal: the patient of the waiting room. All seven patients are the one patient rig in the
// costume of their patient index: the costume's sheet is put in the frame cache just before the rig
// is built, so the figure keeps that costume even after another patient is built. The lobby drives
// it through its arrival: walking in, idling, complaining; a second figure of the same index plays
// the happy movement at the celebration.
//
// Timed steps run on the figure itself (removing it cancels them); the sound handles are kept so
// that stopWalkSound can silence the patient when the lobby clears the room.
#pragma once

#include <memory>

#include "app/elements/BonesEx.hpp"
#include "engine/actions/Action.hpp"

class IllnessAnimal : public BonesEx {
  public:
    using Ptr = std::shared_ptr<IllnessAnimal>;
    static constexpr float WALK_TIME = 4;        // seconds of the walk in
    static constexpr float FOOTSTEPS_DELAY = 1;  // the footsteps start this long into the walk
    static constexpr float COMPLAINT_TIME = 2;   // the complaint movement, then idle
    static constexpr float SCALE = 0.6f;         // design scale in the waiting room

    // index: patient index 1–7. Off-screen at (right + 300, 390), mirrored, idle.
    static Ptr create(int index);
    explicit IllnessAnimal(int index);

    // Walks in to (cx + 150, cy − 200) in 4 s, then idles.
    void moveWalk();
    // The walk movement; the footsteps (and patients 2 and 3's sad sound) 1 s later.
    void walking();
    // The complaint movement and voice clip; idle again 2 s later.
    void speaking();
    void happying();
    void stand();
    // Cancels the pending footsteps and return to idle, and stops the patient's sounds.
    void stopWalkSound();

    int index = 0;
    // Effect handles; 0 when none.
    int sound = 0;
    int sadSound = 0;
    int speakSound = 0;
    std::shared_ptr<stage::Action> walkAct;
    std::shared_ptr<stage::Action> standActTime;

    // Where the patient stands in the room, and where it waits before walking in.
    static stage::Vec2 roomPosition();
    static stage::Vec2 entryPosition();
};
