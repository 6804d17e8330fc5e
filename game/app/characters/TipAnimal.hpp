// TipAnimal: the injury vignette, a little scene of how the patient got hurt, shown over the dimmed
// room while the patient complains. Built from the patient index's row (tipAnimalConfig) next to the
// patient's current position; it fades in, plays its first movement with its sound and, where the
// row has one, its second movement after the first has completed.
#pragma once

#include <memory>

#include "app/elements/BonesEx.hpp"
#include "engine/core/Node.hpp"

class TipAnimal : public stage::Node {
  public:
    using Ptr = std::shared_ptr<TipAnimal>;
    static constexpr float FADE_IN = 1;
    static constexpr float FADE_OUT = 0.6f;

    // Builds the vignette of patient index beside the patient and starts beganShow.
    static Ptr create(int index, const stage::Node& patient);
    TipAnimal(int index, const stage::Node& patient);

    // Shows and fades the vignette in over 1 s, then stand.
    void beganShow();
    // Fades out over 0.6 s, then hides and removes the vignette.
    void beganHide();
    // The first movement and the vignette's sound.
    void stand();
    void stopSoundAnimal();
    // Removes the vignette at once.
    void delRes();
    BonesEx* getAnimal() const { return animal.get(); }

    BonesEx::Ptr animal;
    int index = 0;
    int sound = 0;  // effect handle; 0 when none
};
