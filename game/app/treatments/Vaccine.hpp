// Vaccine: the treatment for patient 6, the fennec who gets a shot. The child wipes the spot on
// its arm with the cotton ball (a quick stroke over the spot counts, a slow one does not), drags
// the syringe onto the wiped spot, then taps the syringe twice; the fennec reacts to each tap,
// recovers, and the win follows with a burst of stars.
//
// Everything lives in the patient layer and every delayed step runs on the treatment node, so the
// base's clean-up removes and cancels it all; Vaccine stops only its scared sound.
#pragma once

#include <memory>

#include "app/effects/HandTip.hpp"
#include "app/treatments/DemoBase.hpp"
#include "engine/render/LayerColor.hpp"

class Vaccine : public DemoBase {
  public:
    using Ptr = std::shared_ptr<Vaccine>;

    Vaccine(Lobby& lobby, int patientIndex, IllnessAnimal* lobbyPatient);

    // The patient's position P.
    stage::Vec2 patientPosition() const { return patient_; }
    // The cotton's and the syringe's tested rectangles where they stand now.
    stage::Rect cottonTip() const;
    stage::Rect needleTip() const;

    // The cotton: moved, released; the syringe: moved, released; the two taps.
    void cuttonMove(const orv::TouchEvent& event, stage::Node* tool);
    void cuttonEnd(const orv::TouchEvent& event);
    void moveShowNeedle();
    void needleMove(const orv::TouchEvent& event, stage::Node* tool);
    void needleEnd(const orv::TouchEvent& event);
    void injectionTouch();
    void injectionTouch2();
    void delChildrenRes() override;

    orv::SpriteWrapper::Ptr cutton;
    BonesEx::Ptr needle;
    stage::LayerColor::Ptr cuttonArea;
    stage::LayerColor::Ptr needleArea;
    stage::LayerColor::Ptr needleArea2;
    HandTip::Ptr handTip;
    std::shared_ptr<stage::Action> handAct;  // the hint's pending start
    bool cuttonFlag = false;                 // the wiping is done
    int cuttonAreaNum = 0;
    int scaredSound = -1;

  private:
    void showBone(const char* name, bool shown);
    void win();

    stage::Vec2 patient_;
};
