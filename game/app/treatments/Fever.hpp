// Fever: the treatment for patient 5, the fox in bed with a temperature. The child puts the
// thermometer into its mouth (the gauge at the left climbs), pours water from the jug into the cup
// (the fox drinks), then cools its forehead with one of two tools: the towel, put on, taken off hot,
// twice; or the cooling patch, put on and smoothed down at both ends. The first forehead tool that
// is moved decides the path and the other goes for good. At the end the gauge falls back.
//
// The cooling patch lives on the treatment node itself (above everything in the patient layer), and
// the smoothing step listens on the treatment node: delChildrenRes removes the one and switches off
// the other.
#pragma once

#include <memory>

#include "app/effects/HandTip.hpp"
#include "app/elements/TimeProgress.hpp"
#include "app/treatments/DemoBase.hpp"
#include "engine/armature/Bone.hpp"
#include "engine/render/LayerColor.hpp"

class Fever : public DemoBase {
  public:
    using Ptr = std::shared_ptr<Fever>;

    Fever(Lobby& lobby, int patientIndex, IllnessAnimal* lobbyPatient);

    // The patient's position P.
    stage::Vec2 patientPosition() const { return patient_; }
    // The thermometer's tip rectangle where it stands now.
    stage::Rect thermometerTip() const;

    // The thermometer, released.
    void thermometeTouch(const orv::TouchEvent& event);
    // The water jug: moved, released.
    void waterCollide(const orv::TouchEvent& event, stage::Node* tool);
    void waterTouch(const orv::TouchEvent& event);
    // The towel: grabbed, moved, released.
    void towelBegan(const orv::TouchEvent& event);
    void towelCollide(const orv::TouchEvent& event, stage::Node* tool);
    void towelTouch(const orv::TouchEvent& event);
    // The cooling patch: moved, released; then the smoothing step and its stage-wide listener.
    void heatSinkTouchMove(const orv::TouchEvent& event, stage::Node* tool);
    void heatSinkTouchEnd(const orv::TouchEvent& event);
    void tipHeatSink();
    bool heatSinkTouchevent(const orv::TouchEvent& event);
    void delChildrenRes() override;

    BonesEx::Ptr thermometer;
    BonesEx::Ptr waterJug;
    BonesEx::Ptr cup;
    orv::SpriteWrapper::Ptr towel;
    orv::SpriteWrapper::Ptr towelHot;  // the towel's hot overlay, made 1 s in
    BonesEx::Ptr heatSink;             // the floating cooling patch, on the treatment node
    orv::SpriteWrapper::Ptr cupLine;
    orv::SpriteWrapper::Ptr foreheadLine;
    TimeProgress::Ptr timeProgress;
    stage::LayerColor::Ptr mouthArea;
    stage::LayerColor::Ptr cupArea;
    // The smoothing step's two areas.
    stage::LayerColor::Ptr leftArea;
    stage::LayerColor::Ptr rightArea;
    HandTip::Ptr handTip;

    // Pieces bound to the patient's head bone.
    stage::Bone* boundTowel = nullptr;
    stage::Bone* boundHotTowel = nullptr;
    stage::Bone* boundPatch = nullptr;
    BonesEx::Ptr boundPatchFigure;

    bool thermometerPlaced = false;
    bool cupFilled = false;
    bool foreheadOccupied = false;
    int touchNum = 0;
    bool redFlag = false;
    bool winFlag = false;
    bool leftSmoothed = false;
    bool rightSmoothed = false;
    float startX = 0;

  private:
    void presentThermometer();
    void presentWater();
    void presentForeheadTools();
    void presentTowel();
    void heatTowel();
    void bindTowel();
    void bindPatch();
    void towelWin();
    void patchWin();

    stage::Vec2 patient_;
    float hotOpacity_ = 0;
};
