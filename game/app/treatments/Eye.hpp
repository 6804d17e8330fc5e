// Eye: the treatment for patient 2, the elephant with sore eyes. The child holds the eye-drop bottle
// over the patient's face; while it is held the bottle lets a drop fall every 1.1 s, and each drop
// that lands on an eye soothes that eye a third of the way. Three drops in each eye cure the
// patient.
//
// The bottle and the drops live on the treatment node itself (not in the patient layer), so Eye
// removes them in delChildrenRes, together with the drop test that runs every 0.02 s from
// construction to the clean-up.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/treatments/DemoBase.hpp"
#include "engine/render/LayerColor.hpp"

class Eye : public DemoBase {
  public:
    using Ptr = std::shared_ptr<Eye>;

    Eye(Lobby& lobby, int patientIndex, IllnessAnimal* lobbyPatient);

    // The bottle's callbacks (moveTool): grabbed, moved (nothing), released.
    void beganTouch(const orv::TouchEvent& event);
    void eyedropsMove(const orv::TouchEvent& event, stage::Node* tool);
    void eyedropsTouch(const orv::TouchEvent& event);
    // The periodic drop test.
    void eyeAndWaterDropcollide();
    // One step of the ailment's fading on each eye (255, 170, 85, 0).
    void updateLeftEyeOpacity();
    void updateRightEyeOpacity();
    void delChildrenRes() override;

    BonesEx::Ptr eyedrops;
    stage::LayerColor::Ptr leftEyeArea;
    stage::LayerColor::Ptr rightEyeArea;
    int leftNum = 0;
    int rightNum = 0;
    // The drops in flight, oldest first.
    std::vector<BonesEx::Ptr> waterDrops;
    bool happyFlag = false;
    std::shared_ptr<stage::Action> waterAct;
    std::shared_ptr<stage::Action> eyeAct;

  private:
    void releaseDrop();
    void removeDrop(stage::Node* drop);
    void stopDrops();
    void fadeEye(const std::array<const char*, 2>& bones);
    void startCure();
};
