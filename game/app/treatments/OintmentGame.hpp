// OintmentGame: what the thorn and the mosquito games share for their ointment step: the tube, its
// drag forwarded to the ointment component (OintmentAndRed), the component itself, removed with
// the stage, and the win the component asks for: the patient's smile with a burst of stars.
#pragma once

#include "app/treatments/DemoBase.hpp"
#include "app/treatments/OintmentAndRed.hpp"
#include "app/treatments/OintmentCure.hpp"

class OintmentGame : public DemoBase, public OintmentCure {
  public:
    OintmentGame(Lobby& lobby, int patientIndex);

    // The tube's callbacks (presentTube).
    void ointmentBegan(const orv::TouchEvent& event);
    void ointmentMove(const orv::TouchEvent& event);
    void ointmentEnd(const orv::TouchEvent& event);
    void delChildrenRes() override;

    float ointmentWinDelay() const override;
    // The win and the celebration burst.
    void ointmentWin() override;

    BonesEx::Ptr ointmentTube;
    OintmentAndRed::Ptr ointment;

  protected:
    // The tube, at that scale, off the right edge in the patient layer, closed.
    void addTube(float scale);
    // The ointment component on the treatment node, working on these spots.
    void addOintment(OintmentAndRed::Spots spots);
    // The tube slides in and can be dragged.
    void presentTube();

  private:
    float tubeScale_ = 1;
};
