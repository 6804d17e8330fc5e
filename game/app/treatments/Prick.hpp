// Prick: the treatment for patient 4, the giraffe that fell into a thorn bush. The child drags the
// tweezers so that their tip meets a thorn, which grabs it, then pulls 30 points away, which lets
// it go; one thorn at a time, seven in all. Then the tweezers fade away, the ointment tube comes in
// and the seven sore spots get their ointment (OintmentAndRed), after which the patient is cured.
//
// Everything but the ointment component lives in the patient layer; delChildrenRes removes the
// component, which cancels its pending steps.
#pragma once

#include <memory>
#include <vector>

#include "app/treatments/OintmentGame.hpp"

class Prick : public OintmentGame {
  public:
    using Ptr = std::shared_ptr<Prick>;
    enum class State { ci, drop, ointment };

    Prick(Lobby& lobby, int patientIndex, IllnessAnimal* lobbyPatient);

    // A move of the tweezers' drag (the tweezers already at the finger).
    void tweezersMove(const orv::TouchEvent& event);
    // Brings the tube in for the ointment step.
    void moveShowOintment();

    stage::Vec2 patientPosition() const { return patient_; }

    BonesEx::Ptr tweezers;
    BonesEx::Ptr prop;
    std::vector<BonesExTouchArea::Ptr> thornAreas;
    std::vector<bool> ciFlag;      // thorn i is still in the patient
    std::vector<bool> ciDropFlag;  // thorn i has not yet been pulled away
    State curState = State::ci;
    stage::Vec2 grabPoint;

  private:
    bool anyLeftToDrop() const;
    void tweezersDone(const std::string& movement);

    stage::Vec2 patient_;
};
