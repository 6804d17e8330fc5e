// BumpHead: the treatment for patient 3, the bear with a bump on its head. The child drags the ice
// bag onto the bump (a release with the finger inside the target area counts; elsewhere the bag
// flies back). The patient then holds the ice bag on its head, a pointing finger shows where to tap,
// and a tap on the ice bag on the head makes the bump go down, which cures the patient.
//
// The target area is on the treatment node; it is invisible and stays there after the clean-up, so
// BumpHead needs no delChildrenRes.
#pragma once

#include <memory>

#include "app/effects/HandTip.hpp"
#include "app/treatments/DemoBase.hpp"
#include "engine/render/LayerColor.hpp"

class BumpHead : public DemoBase {
  public:
    using Ptr = std::shared_ptr<BumpHead>;

    BumpHead(Lobby& lobby, int patientIndex, IllnessAnimal* lobbyPatient);

    // The patient's position P.
    stage::Vec2 patientPosition() const { return patient_; }

    // The ice bag's callbacks (moveTool): grabbed, moved (nothing), released.
    void iceBagTouchBegan(const orv::TouchEvent& event);
    void iceBagTouchMove(const orv::TouchEvent& event, stage::Node* tool);
    void iceBagTouchEnd(const orv::TouchEvent& event);
    // Makes the ice bag on the patient's head tappable.
    void touchAnimalIceBag();

    BonesEx::Ptr iceBag;
    HandTip::Ptr handTip;
    stage::LayerColor::Ptr wollenArea;
    orv::SpriteWrapper::Ptr dotteLine;
    bool collideFlag = false;
    // The tappable area over the patient's ice-bag bone, once it rests on the head.
    BonesExTouchArea::Ptr headIceBag;

  private:
    void win();

    stage::Vec2 patient_;
};
