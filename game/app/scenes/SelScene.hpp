// SelScene: the waiting room, the heart of the game. It owns the patient rotation (a shuffle of the
// seven patient indices, walked through one visit at a time), plays each patient's scripted arrival
// (walk-in, the doctor's question, the complaint with its injury vignette over a dimmed room, the
// diagnosis bubble), starts the treatment game the bubble offers as a child on top of itself, and
// celebrates a cure before calling the next patient. The ailment panel calls any patient at once;
// the home button and the back key return to the title.
//
// Every pending step is an action on the scene node, and those that can be overtaken are kept
// (seqAction, illnessSeq, touchNodeAct, layerTipAnimalAct, ribbonAct) and cancelled by stopping
// that one action; leaving the scene cancels them all. Delayed steps read the fields when they
// fire. The panel, the bubble and the treatments reach the lobby through the Lobby interface it
// hands them when it builds them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/characters/Btn.hpp"
#include "app/characters/IllnessAnimal.hpp"
#include "app/characters/Pelu.hpp"
#include "app/characters/PeluTip.hpp"
#include "app/characters/TipAnimal.hpp"
#include "app/common/SpriteWrapper.hpp"
#include "app/common/Touch.hpp"
#include "app/effects/BoneStandTouch.hpp"
#include "app/effects/HomeBtn.hpp"
#include "app/effects/Ribbon.hpp"
#include "app/elements/GameScene.hpp"
#include "app/elements/Lobby.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "engine/actions/Action.hpp"
#include "engine/render/LayerColor.hpp"
#include "engine/render/PictureSet.hpp"

class SelScene : public GameScene, public Lobby {
  public:
    // Seconds between the steps of the arrival, from startGame: walk-in at 1.0, Pelu steps
    // forward at 5.5, asks at 7.0, idles at 9.5, the complaint and vignette at 10.5, the bubble
    // with the ailment at 16.0, Pelu idles at 18.5.
    static constexpr float ARRIVAL_STEPS[7] = {1, 4.5f, 1.5f, 2.5f, 1, 5.5f, 2.5f};
    static constexpr float LAYER_TOUCH_DELAY = 2;     // a vignette can be dismissed this long after it shows
    static constexpr float PATIENT_TOUCH_DELAY = 1;   // the patient can be tapped this long after a hide
    static constexpr float REPLAY_TIME = 4;           // a replayed vignette shows this long
    static constexpr float DISMISS_POP_DELAY = 0.5f;  // the ailment bubble after an early dismissal
    static constexpr float DIM_TIME = 0.5f;
    static constexpr std::uint8_t DIM_OPACITY = 150;
    static constexpr float PATIENT_SHIFT_TIME = 0.3f;
    static constexpr float PATIENT_SHIFT = 50;  // the patient steps aside for its vignette
    static constexpr int CURE_Z = 100;
    // The celebration, in seconds after it starts.
    static constexpr std::uint8_t BACKDROP_OPACITY = 210;
    static constexpr float BACKDROP_FADE_IN = 1;
    static constexpr float RIBBON_PERIOD = 3;
    static constexpr float CELEBRATION_PATIENT_END = 5.5f;
    static constexpr float BACKDROP_FADE_OUT_START = 6;
    static constexpr float CELEBRATION_END = 6.5f;

    static std::shared_ptr<GameScene> create(const SceneArgs& args);
    // The lobby's figures, characters and vignettes, then every registered treatment's files.
    static std::vector<std::string> boneList(const SceneArgs& args);
    // The vignettes' and the treatments' armature files: one patient's figures show at a time, so
    // their sheets decode while that patient visits (preloadCure) rather than all at once.
    static std::vector<std::string> heldBoneList(const SceneArgs& args);
    // The running scene (or the one a running transition leads to) when it is a lobby; null
    // otherwise. For tests and tools: the lobby's own children are handed their lobby.
    static SelScene* running();

    SelScene();

    void startGame();
    // Starts decoding the pictures of that patient's vignette and treatment game (the sheets of
    // their figures among them), letting the last patient's go.
    void preloadCure(int patientIndex);
    // The sheet pictures of that patient's vignette and treatment figures.
    static std::vector<std::string> patientFigureSheets(int patientIndex);
    void moveAnimalWalk();
    void randomAnimalSort();
    void tipShow();
    void showTipAnimalLayer();
    void hideTipAnimalLayer();
    void hideTipAnimalAction(const orv::TouchEvent& event);
    // The patient's touch area off, and kept off: a pending re-enabling (touchNodeAct) is cancelled.
    void setTouchNode() override;
    void beganDoctorCure(const std::string& name) override;
    void happyIllnessAnimal() override;
    void addLevel() override;
    void setLevel(int lv) override;
    void delRes() override;
    void addRibbon();
    void deleteRibbon();

    IllnessAnimal* getIllnessAnimal() const { return illnessAnimal.get(); }
    HomeBtn* getHomeBtn() const override { return homeBtn.get(); }
    Btn* getBtn() const override { return btn.get(); }
    TreatmentGame* getCure() const override { return cure.get(); }
    // The patient index of the visit now in the room.
    int currentPatient() const;
    bool isCelebrating() const { return celebrating_; }
    // The coming treatment's pictures, held from its patient's arrival.
    const stage::PictureSet& getCurePictures() const { return curePictures_; }

    void onEnter() override;
    void onExit() override;

    // --- rotation state ----------------------------------------------------------------------
    std::vector<int> sortAnimal;
    int level = 1;
    int saveLevel = 1;
    bool levelFlag = true;
    bool peluTipFlag = false;
    bool hideTipAnimalLayerFlag = false;

    // --- pending steps -----------------------------------------------------------------------
    std::shared_ptr<stage::Action> seqAction;
    std::shared_ptr<stage::Action> illnessSeq;
    std::shared_ptr<stage::Action> touchNodeAct;
    std::shared_ptr<stage::Action> layerTipAnimalAct;
    std::shared_ptr<stage::Action> ribbonAct;

    // --- content -----------------------------------------------------------------------------
    HomeBtn::Ptr homeBtn;
    orv::SpriteWrapper::Ptr bg;
    Pelu::Ptr pelu;
    PeluTip::Ptr peluTip;
    Btn::Ptr btn;
    orv::SpriteWrapper::Ptr illnessTipBtn;
    orv::SpriteWrapper::Ptr door;
    orv::SpriteWrapper::Ptr door2;
    std::vector<BoneStandTouch::Ptr> figures;
    Ribbon::Ptr ribbon1;
    Ribbon::Ptr ribbon2;
    stage::Node::Ptr layerTipAnimal;
    stage::LayerColor::Ptr colorLayer;
    stage::LayerColor::Ptr tipActionArea;
    stage::LayerColor::Ptr tipIllnessArea;

    // --- the visit ---------------------------------------------------------------------------
    IllnessAnimal::Ptr illnessAnimal;
    BonesExTouchArea::Ptr touchNode;
    TipAnimal::Ptr animalTip;
    TreatmentGame::Ptr cure;
    stage::PictureSet curePictures_;
    stage::LayerColor::Ptr blackLayer;
    // The second patient figure that celebrates on the backdrop.
    IllnessAnimal::Ptr happyAnimal;

  private:
    void buildContent();
    void touchIllnessTipBtn();
    void replayTip();
    void setPatientTouch(bool enabled);
    void endCelebration();
    // Runs action on the scene and returns it, to be kept.
    std::shared_ptr<stage::Action> runKept(std::shared_ptr<stage::Action> action);

    bool celebrating_ = false;
};
