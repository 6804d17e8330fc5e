// Mosquito: the treatment for patient 7, the golden monkey bitten by mosquitoes. Two jobs run side
// by side: three mosquitoes fly in and are tapped away (each falls off the screen), and the six
// bites get their ointment (OintmentAndRed). The patient is cured when both are done; whichever
// finishes last asks for the win, which starts only once.
//
// The mosquitoes, the tube and the hint live in the patient layer; delChildrenRes removes the
// ointment component, which cancels its pending steps.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/config/MosquitoConfig.hpp"
#include "app/effects/HandTip.hpp"
#include "app/treatments/MosquitoPhase.hpp"
#include "app/treatments/OintmentGame.hpp"

class Mosquito : public OintmentGame, public MosquitoPhase {
  public:
    using Ptr = std::shared_ptr<Mosquito>;

    Mosquito(Lobby& lobby, int patientIndex, IllnessAnimal* lobbyPatient);

    void ShowWenzi() override;
    bool getWenziOver() const override { return winFlag; }
    // A tap on mosquito i (0-based).
    void tapMosquito(std::size_t i);
    // The win sequence, started at most once; later calls do nothing.
    void showWin() override;
    // The ointment's win waits a little longer, and comes only once the mosquitoes are gone (else
    // the last tap on a mosquito brings it).
    float ointmentWinDelay() const override;
    void ointmentWin() override;

    stage::Vec2 patientPosition() const { return patient_; }
    bool winStarted() const { return winStarted_; }

    std::array<BonesEx::Ptr, mosquito::MOSQUITO_COUNT> wenzi;
    std::array<bool, mosquito::MOSQUITO_COUNT> wenziFlag{true, true, true};
    // Per mosquito, its head and body areas.
    std::array<std::array<BonesExTouchArea::Ptr, 2>, mosquito::MOSQUITO_COUNT> wenziAreas;
    bool winFlag = false;  // every mosquito is gone
    HandTip::Ptr handTip;
    std::shared_ptr<stage::Action> handTipStart;

  private:
    void showOinment();
    void bitten();

    stage::Vec2 patient_;
    bool winStarted_ = false;
};
