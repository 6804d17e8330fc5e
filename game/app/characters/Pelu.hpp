// Pelu: the doctor of the waiting room. He sits at his chair, steps forward when a patient has come
// in, asks what is wrong, suggests the treatment, and goes back to his chair when the room is
// cleared. The two voice clips are kept so that peluChair can cut them short.
#pragma once

#include <memory>

#include "app/elements/BonesEx.hpp"

class Pelu : public BonesEx {
  public:
    using Ptr = std::shared_ptr<Pelu>;
    static constexpr float STEP_TIME = 0.5f;  // the walk from his chair

    // At his chair, idle.
    static Ptr create();
    Pelu();

    // From his chair to (cx − 70, cy − 200) in 0.5 s, then idle.
    void moveWalk();
    // The asking movement and voice clip.
    void speakIllness();
    // The talking movement and the suggestion voice clip.
    void speak();
    void walking();
    void stand();
    // Idle, silent, back at his chair at his own scale.
    void peluChair();

    // Effect handles; 0 when none.
    int speakSound = 0;
    int speakIllnessSound = 0;

    static stage::Vec2 chairPosition();
    static stage::Vec2 forwardPosition();
};
