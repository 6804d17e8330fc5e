/*
 * Runs the waiting room as a loop of visits, one patient at a time. startGame brings in a patient
 * and moveAnimalWalk scripts the arrival up to the vignette; beganDoctorCure builds the treatment
 * game, happyIllnessAnimal celebrates, and addLevel picks the next patient and calls startGame
 * again. setLevel jumps to a chosen patient instead, and delRes clears a visit before the next
 * begins. The steps share the rotation (sortAnimal, level, saveLevel) and the stored handles of
 * delayed actions, which let a tap or a jump cancel what is still pending.
 */
#include "app/scenes/SelScene.hpp"

#include <algorithm>
#include <iostream>

#include "app/common/ActionBuilder.hpp"
#include "app/common/HostCall.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/common/Utils.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/config/RibbonConfig.hpp"
#include "app/config/ScenePictures.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

std::shared_ptr<stage::CallFunc> call(std::function<void()> fn) {
    return stage::callFunc(std::move(fn));
}
std::shared_ptr<stage::DelayTime> wait(float seconds) {
    return stage::delayTime(seconds);
}

using namespace lobby;

}  // namespace

std::shared_ptr<GameScene> SelScene::create(const SceneArgs&) {
    return std::make_shared<SelScene>();
}

// Joins the lobby's own armature files with those of the registered treatments, so the treatments
// must be registered before this list is asked for. A file used by both appears twice.
std::vector<std::string> SelScene::boneList(const SceneArgs&) {
    std::vector<std::string> files = lobby::lobbyBoneFiles();
    std::vector<std::string> games = TreatmentClasses::boneList();
    files.insert(files.end(), games.begin(), games.end());
    return files;
}

// Names the armature files whose pictures are wanted for one patient only: the vignette animals
// and the treatments' figures. patientFigureSheets collects the same kinds of file for a single
// patient, and preloadCure loads them visit by visit.
std::vector<std::string> SelScene::heldBoneList(const SceneArgs&) {
    std::vector<std::string> files;
    for (const auto& row : lobby::tipAnimalConfig)
        files.push_back(std::string(row.armature) + ".json");
    // A treatment's file the waiting room shows too (the finger hint) keeps its pictures.
    const std::vector<std::string>& own = lobby::lobbyBoneFiles();
    for (const auto& file : TreatmentClasses::boneList())
        if (std::find(own.begin(), own.end(), file) == own.end()) files.push_back(file);
    return files;
}

// patientIndex counts from 1, hence the - 1 into the table.
std::vector<std::string> SelScene::patientFigureSheets(int patientIndex) {
    std::vector<std::string> files = {std::string(lobby::tipAnimalConfig[patientIndex - 1].armature) +
                                      ".json"};
    // Without a registered game for this patient, the list holds just the vignette animal's
    // pictures; beganDoctorCure deals with the absent game later.
    if (const TreatmentClass* game = TreatmentClasses::find(treatment::demoRow(patientIndex).game))
        files.insert(files.end(), game->boneList.begin(), game->boneList.end());
    std::vector<std::string> pictures;
    for (const auto& file : files)
        for (auto& picture :
             stage::ArmatureRegistry::instance().getSheetPicturesOfFile(orv::getPicPath(file)))
            pictures.push_back(std::move(picture));
    return pictures;
}

// Gives null when the director's target scene is of another class, so a caller has to test the
// result.
SelScene* SelScene::running() {
    return dynamic_cast<SelScene*>(stage::Director::instance().getTargetScene());
}

SelScene::SelScene() {
    // SceneMgr::releasePass compares this name with the running scene's: a left scene of the same
    // name is kept for a later pass instead of being emptied.
    setName("SelScene");
    // Has to come first, because the touch handlers below attach to nodes made here. startGame
    // comes last, since it starts the visit on the finished room.
    buildContent();

    orv::touchEvent1_1(illnessTipBtn.get(), [this](const orv::TouchEvent&) { touchIllnessTipBtn(); });
    illnessTipBtn->setTouchEnabled(true);
    orv::touchEvent1_1(layerTipAnimal.get(),
                       [this](const orv::TouchEvent& event) { hideTipAnimalAction(event); });

    stage::Rect band(cx() - RIBBON_WIDTH / 2, CONFIG_SCREEN_HEIGHT, RIBBON_WIDTH, RIBBON_HEIGHT);
    ribbon1 = Ribbon::create(RIBBON_STRIPS, band, RIBBON_DENSITY, RIBBON_FALL, RIBBON_SPEED);
    ribbon2 = Ribbon::create(RIBBON_STARS, band, RIBBON_DENSITY, RIBBON_FALL, RIBBON_SPEED);
    addChild(ribbon1, CONFETTI_Z);
    addChild(ribbon2, CONFETTI_Z);

    startGame();
}

void SelScene::buildContent() {
    const float W = CONFIG_SCREEN_WIDTH;
    const float H = CONFIG_SCREEN_HEIGHT;
    homeBtn = HomeBtn::create("StartScene");
    addChild(homeBtn, HOME_Z);
    bg = orv::initbg(this, lobby::BACKGROUND, 0);
    pelu = Pelu::create();
    addChild(pelu, FIGURE_Z);
    // The tip is given both the scene and Pelu, so Pelu must already exist.
    peluTip = PeluTip::create(*this, *pelu);
    addChild(peluTip, FIGURE_Z);
    btn = Btn::create(*this);
    addChild(btn, PANEL_Z);
    illnessTipBtn = orv::sprite(lobby::LIST_BUTTON, W - lobby::CORNER_X * W, lobby::CORNER_Y * H);
    illnessTipBtn->setScale(lobby::CORNER_SCALE);
    addChild(illnessTipBtn, FIGURE_Z);

    door = orv::sprite(lobby::DOOR, DOOR_POS.x, DOOR_POS.y);
    door->setScale(DOOR_SCALE);
    // The doors and the standing figures are children of the background, so their positions are in
    // its coordinates, not the scene's.
    bg->addChild(door);
    door2 = orv::sprite(lobby::DOOR2, DOOR2_POS.x, DOOR2_POS.y);
    bg->addChild(door2);
    for (const auto& row : lobby::bgBoneConfig()) {
        figures.push_back(BoneStandTouch::create(row));
        bg->addChild(figures.back(), 0);
    }

    layerTipAnimal = stage::Node::create();
    layerTipAnimal->setContentSize({W, H});
    layerTipAnimal->setVisible(false);
    addChild(layerTipAnimal, VIGNETTE_LAYER_Z);
    // Solid black whose opacity starts at 0: showing and hiding the vignette fade only the
    // opacity, between 0 and DIM_OPACITY.
    colorLayer = orv::newColorLayer({0, 0, 0, 255});
    colorLayer->setVisible(false);
    colorLayer->setOpacity(0);
    addChild(colorLayer, DIM_Z);
    const stage::Vec2 centre(cx(), cy());
    // Both areas are fully transparent. They mark where a tap must not dismiss the vignette, and
    // hideTipAnimalAction tests their bounding boxes.
    tipActionArea =
        stage::LayerColor::create({0, 0, 0, 0}, VIGNETTE_AREA_SIZE.width, VIGNETTE_AREA_SIZE.height);
    tipActionArea->setPosition(centre + VIGNETTE_AREA_FROM_CENTRE);
    addChild(tipActionArea, TAP_AREA_Z);
    tipIllnessArea =
        stage::LayerColor::create({0, 0, 0, 0}, PATIENT_AREA_SIZE.width, PATIENT_AREA_SIZE.height);
    tipIllnessArea->setPosition(centre + PATIENT_AREA_FROM_CENTRE);
    addChild(tipIllnessArea, TAP_AREA_Z);
}

// Runs the action on the scene itself and returns it, so the caller can store the handle and
// cancel that one action later. Stopping the scene's own actions, as onExit and
// SceneMgr::enterScenes do, ends all of these at once.
std::shared_ptr<stage::Action> SelScene::runKept(std::shared_ptr<stage::Action> action) {
    runAction(action);
    return action;
}

// level is a position in the rotation counted from 1, while the result is a patient number. With
// sortAnimal = {3, 1, 2}, level 1 gives patient 3 and level 2 gives patient 1.
int SelScene::currentPatient() const {
    STAGE_ASSERT(level >= 1 && level <= static_cast<int>(sortAnimal.size()),
                 "no patient at " + std::to_string(level));
    return sortAnimal[static_cast<std::size_t>(level - 1)];
}

// Between visits there is no touch node, since delRes drops it, and the call then does nothing.
void SelScene::setPatientTouch(bool enabled) {
    if (touchNode) touchNode->setTouchEnabled(enabled);
}

void SelScene::setTouchNode() {
    // A vignette hidden less than a second ago still has the patient's re-enabling pending; an
    // ailment picture tapped in that second would otherwise leave the patient tappable beneath the
    // treatment.
    orv::removeAction(touchNodeAct);
    setPatientTouch(false);
}

// --- the visit -------------------------------------------------------------------------------

void SelScene::startGame() {
    // A new order is drawn only at the start of a round. Clearing levelFlag matters because
    // setLevel also comes through here while saveLevel may still be 1: a second shuffle would
    // change the order under the position it has just worked out.
    if (saveLevel == 1 && levelFlag) {
        levelFlag = false;
        randomAnimalSort();
    }
    // Records whether Pelu's bubble has been popped in this visit; a dismissed vignette pops it
    // only if the arrival has not done so yet.
    peluTipFlag = false;
    preloadCure(currentPatient());
    illnessAnimal = IllnessAnimal::create(currentPatient());
    addChild(illnessAnimal, PATIENT_Z);
    touchNode = illnessAnimal->addTouchNode();
    orv::touchEvent1_1(touchNode.get(), [this](const orv::TouchEvent&) { replayTip(); });
    // The patient stays untappable until the vignette has been hidden and PATIENT_TOUCH_DELAY has
    // passed.
    setPatientTouch(false);
    moveAnimalWalk();
}

void SelScene::preloadCure(int patientIndex) {
    // The coming treatment's pictures decode while its patient walks in and complains, so the game
    // is built without decoding; the last treatment's pictures are let go and purged now that it
    // is gone, so the lobby holds one treatment's pictures at a time.
    std::vector<std::string> paths = patientFigureSheets(patientIndex);
    for (const auto& name : pictures::treatment(patientIndex))
        paths.push_back(orv::getPicPath(name));
    // The old set is replaced before the purge, so that its pictures are no longer held when
    // unused textures are removed.
    curePictures_ = stage::PictureSet(std::move(paths));
    stage::TextureCache::instance().removeUnusedTextures();
    curePictures_.load();
}

void SelScene::randomAnimalSort() {
    // Drawing PATIENT_COUNT numbers out of PATIENT_COUNT without repeats gives a full permutation,
    // which is why setLevel can find any patient in it.
    sortAnimal = orv::randomIndexNoRepeat(lobby::PATIENT_COUNT, lobby::PATIENT_COUNT);
}

void SelScene::moveAnimalWalk() {
    const auto* step = ARRIVAL_STEPS;
    // Each wait counts from the step before it, not from the start: the patient walks after
    // step[0] and Pelu after step[0] + step[1]. Lengthening one entry therefore delays everything
    // after it. Removing seqAction drops all the steps not yet reached, including the bubble and
    // the hiding of the vignette.
    seqAction = runKept(stage::sequence({
        wait(step[0]),
        call([this] {
            setTouchNode();
            illnessAnimal->moveWalk();
        }),
        wait(step[1]),
        call([this] {
            setTouchNode();
            pelu->moveWalk();
        }),
        wait(step[2]),
        call([this] {
            setTouchNode();
            peluTip->quesMarkShow();
            pelu->speakIllness();
        }),
        wait(step[3]),
        call([this] { pelu->stand(); }),
        wait(step[4]),
        call([this] {
            illnessAnimal->speaking();
            tipShow();
            showTipAnimalLayer();
        }),
        wait(step[5]),
        call([this] {
            peluTip->popoutTipAct(currentPatient());
            peluTipFlag = true;
            pelu->speak();
        }),
        call([this] { hideTipAnimalLayer(); }),
        wait(step[6]),
        call([this] { pelu->stand(); }),
    }));
}

// --- the vignette ----------------------------------------------------------------------------

void SelScene::tipShow() {
    // animalTip is overwritten here without removing an earlier one, so the previous vignette must
    // already be gone. The patient's touch is off while a vignette shows, which keeps replayTip
    // from opening a second.
    setTouchNode();
    animalTip = TipAnimal::create(currentPatient(), *illnessAnimal);
    addChild(animalTip, VIGNETTE_Z);
}

void SelScene::showTipAnimalLayer() {
    layerTipAnimal->setVisible(true);
    colorLayer->setVisible(true);
    orv::removeAction(layerTipAnimalAct);
    illnessTipBtn->setTouchEnabled(false);
    hideTipAnimalLayerFlag = false;
    if (illnessAnimal) {
        stage::Vec2 place = IllnessAnimal::roomPosition();
        // The patient is set back to its room position before moving, so the shift always ends
        // PATIENT_SHIFT to the side of that place and repeated showings do not add up.
        illnessAnimal->setPosition(place);
        illnessAnimal->runAction(stage::moveTo(PATIENT_SHIFT_TIME, place + stage::Vec2(PATIENT_SHIFT, 0)));
    }
    layerTipAnimal->setTouchEnabled(false);
    // The layer takes taps only after LAYER_TOUCH_DELAY, so a tap made just as the vignette opens
    // does not close it.
    layerTipAnimalAct = runKept(
        stage::sequence({wait(LAYER_TOUCH_DELAY), call([this] { layerTipAnimal->setTouchEnabled(true); })}));
    setTouchNode();
    colorLayer->stopAllActions();
    colorLayer->runAction(stage::fadeTo(DIM_TIME, DIM_OPACITY));
}

// Several paths can ask for the same hide: the arrival script, a tap outside, the end of a replay,
// a treatment or a jump. The flag lets the first one through and turns the others into no-ops
// until showTipAnimalLayer clears it.
void SelScene::hideTipAnimalLayer() {
    if (hideTipAnimalLayerFlag) return;
    hideTipAnimalLayerFlag = true;
    orv::removeAction(touchNodeAct);
    setTouchNode();
    layerTipAnimal->setTouchEnabled(false);
    if (animalTip) {
        animalTip->stopSoundAnimal();
        animalTip->removeFromParent();
        animalTip.reset();
    }
    layerTipAnimal->setVisible(false);
    if (illnessAnimal)
        illnessAnimal->runAction(stage::moveTo(PATIENT_SHIFT_TIME, IllnessAnimal::roomPosition()));
    illnessTipBtn->setTouchEnabled(true);
    // Must be scheduled after setTouchNode above, which cancels whatever touchNodeAct holds.
    touchNodeAct =
        runKept(stage::sequence({wait(PATIENT_TOUCH_DELAY), call([this] { setPatientTouch(true); })}));
    colorLayer->stopAllActions();
    colorLayer->runAction(stage::fadeTo(DIM_TIME, 0));
}

void SelScene::hideTipAnimalAction(const orv::TouchEvent& event) {
    stage::Vec2 point(event.x, event.y);
    if (tipIllnessArea->getBoundingBox().containsPoint(point) ||
        tipActionArea->getBoundingBox().containsPoint(point))
        return;
    layerTipAnimal->setTouchEnabled(false);
    // This also cancels the arrival's own bubble step, so the bubble is popped below if it has not
    // appeared yet. During a replay peluTipFlag is already true and no second bubble comes.
    orv::removeAction(seqAction);
    orv::removeAction(touchNodeAct);
    hideTipAnimalLayer();
    if (!peluTipFlag) {
        peluTipFlag = true;
        // Kept as the arrival's step, so a jump to another patient within the half second
        // cancels it like the rest of the arrival.
        seqAction = runKept(stage::sequence(
            {wait(DISMISS_POP_DELAY), call([this] { peluTip->popoutTipAct(currentPatient()); })}));
    }
}

void SelScene::replayTip() {
    setTouchNode();
    // If the last replay was dismissed by a tap, its timed hide is still pending and would close
    // this new vignette too early.
    orv::removeAction(illnessSeq);
    orv::removeAction(touchNodeAct);
    orv::removeAction(layerTipAnimalAct);
    tipShow();
    showTipAnimalLayer();
    illnessSeq = runKept(stage::sequence({wait(REPLAY_TIME), call([this] { hideTipAnimalLayer(); })}));
}

void SelScene::touchIllnessTipBtn() {
    orv::playBtnSound();
    // Touch stays off until the shake ends, so quick repeated taps open the panel once.
    illnessTipBtn->setTouchEnabled(false);
    orv::touchShake1(illnessTipBtn.get(), [this] {
        illnessTipBtn->setTouchEnabled(true);
        btn->open();
    });
}

// --- treatment and celebration ---------------------------------------------------------------

void SelScene::beganDoctorCure(const std::string& name) {
    // A replay the child tapped past ends here: its vignette, sound and dimming do not carry on
    // under the treatment, nor its pending hide after it.
    orv::removeAction(illnessSeq);
    hideTipAnimalLayer();
    // hideTipAnimalLayer may just have scheduled the patient's touch to come back, so this cancel
    // has to follow it.
    orv::removeAction(touchNodeAct);
    setTouchNode();
    int index = currentPatient();
    const TreatmentClass* game = TreatmentClasses::find(name);
    if (!game) {
        // A game this build lacks costs the visit, not the waiting room: at the next frame (after
        // the bubble has put the home button and the panel away) it ends as a back button would.
        std::cerr << "no treatment game \"" << name << "\"; the visit ends\n";
        runAction(stage::sequence({wait(0), call([this] {
                                       delRes();
                                       stage::AudioEngine::shared().stopAllEffects();
                                       addLevel();
                                   })}));
        return;
    }
    orv::commonHostCall(orv::host::SHOW_BANNER,
                        BANNER_AT_TOP[static_cast<std::size_t>(index - 1)] ? orv::host::BANNER_TOP : "");
    // The last game stays until the next starts, emptied; one more each visit would grow the room.
    if (cure) cure->removeFromParent();
    // The game receives a plain pointer to the patient; the scene keeps ownership, and the pointer
    // is good only until delRes drops illnessAnimal.
    cure = game->create(*this, index, illnessAnimal.get());
    addChild(cure, CURE_Z);
}

void SelScene::happyIllnessAnimal() {
    int index = currentPatient();
    setTouchNode();
    blackLayer = stage::LayerColor::create({0, 0, 0, 0});
    addChild(blackLayer, CURE_Z);
    blackLayer->runAction(stage::fadeTo(BACKDROP_FADE_IN, BACKDROP_OPACITY));
    // delRes shows the panel and enables the list button again, so they have to be put away after
    // this call, not before. It also removes the visit's patient, which is why a fresh figure is
    // made for the celebration.
    delRes();
    // The next patient is called when the celebration ends; a jump from the panel meanwhile would
    // advance the rotation a second time, so the panel stays away until then.
    celebrating_ = true;
    illnessTipBtn->setTouchEnabled(false);
    btn->setVisible(false);
    addRibbon();

    happyAnimal = IllnessAnimal::create(index);
    happyAnimal->setPosition(stage::Vec2(cx(), cy()) + HAPPY_FROM_CENTRE);
    happyAnimal->setScale(HAPPY_START_SCALE);
    happyAnimal->happying();
    happyAnimal->runAction(stage::scaleTo(HAPPY_GROW_TIME, HAPPY_ENGINE_SCALE));
    blackLayer->addChild(happyAnimal);
    orv::playSound(orv::getMusicPath(lobby::winSoundConfig[static_cast<std::size_t>(index - 1)]));

    // The constants are marks measured from the start of the celebration, so each wait is the
    // difference between two of them. With marks of 5, 6 and 8, for example, the waits would be 5,
    // 1 and 2 and the fade-out would last 2. The marks must stay in ascending order.
    runAction(stage::sequence({
        wait(CELEBRATION_PATIENT_END),
        call([this] {
            if (happyAnimal) happyAnimal->removeFromParent();
            happyAnimal.reset();
            deleteRibbon();
        }),
        wait(BACKDROP_FADE_OUT_START - CELEBRATION_PATIENT_END),
        call([this] { blackLayer->runAction(stage::fadeTo(CELEBRATION_END - BACKDROP_FADE_OUT_START, 0)); }),
        wait(CELEBRATION_END - BACKDROP_FADE_OUT_START),
        call([this] { endCelebration(); }),
    }));
}

void SelScene::endCelebration() {
    if (blackLayer) blackLayer->removeFromParent();
    blackLayer.reset();
    celebrating_ = false;
    btn->setVisible(true);
    illnessTipBtn->setTouchEnabled(true);
    addLevel();
    orv::commonHostCall(orv::host::SHOW_FULL, "");
}

void SelScene::addRibbon() {
    ribbon1->setVisible(true);
    ribbon2->setVisible(true);
    ribbon1->genRibbon_();
    ribbon2->genRibbon_();
    // Repeats itself every RIBBON_PERIOD without end, each round storing the handle of the next;
    // deleteRibbon stops it.
    ribbonAct = runKept(stage::sequence({wait(RIBBON_PERIOD), call([this] { addRibbon(); })}));
}

void SelScene::deleteRibbon() {
    ribbon1->stopAllActions();
    ribbon2->stopAllActions();
    ribbon1->setVisible(false);
    ribbon2->setVisible(false);
    // Without this the pending round would make the ribbons visible again.
    orv::removeAction(ribbonAct);
}

// --- the rotation ----------------------------------------------------------------------------

void SelScene::addLevel() {
    // Counts on from saveLevel, not from level, so a jump through setLevel does not move the
    // rotation: with saveLevel 3 and a jump to position 5, the next patient is at position 4. Past
    // PATIENT_COUNT it returns to 1 and sets levelFlag, which makes startGame draw a new order.
    level = saveLevel;
    ++level;
    if (level > lobby::PATIENT_COUNT) {
        level = 1;
        levelFlag = true;
    }
    saveLevel = level;
    startGame();
}

// lv is a patient number, not a position. The current vignette and treatment are ended first, then
// the visit is cleared and the chosen one started.
void SelScene::setLevel(int lv) {
    orv::removeAction(seqAction);
    if (cure) cure->delRes();
    if (animalTip) animalTip->stopSoundAnimal();
    // Runs before delRes, which sets the hide flag and would turn this into a no-op. The touch
    // re-enabling it schedules is cancelled by delRes.
    hideTipAnimalLayer();
    pelu->peluChair();
    delRes();
    auto at = std::find(sortAnimal.begin(), sortAnimal.end(), lv);
    STAGE_ASSERT(at != sortAnimal.end(), "no patient " + std::to_string(lv) + " in the rotation");
    // Turns the place found into a position counted from 1: with sortAnimal = {3, 1, 2} and lv 2,
    // the offset is 2 and level becomes 3. saveLevel is left alone, so the rotation later resumes
    // where it was.
    level = static_cast<int>(at - sortAnimal.begin()) + 1;
    startGame();
}

void SelScene::delRes() {
    // What the visit still has pending ends with it: a replay's hide or a re-enabled touch firing
    // into the next patient's arrival would jerk it into the room mid-walk.
    orv::removeAction(seqAction);
    orv::removeAction(illnessSeq);
    orv::removeAction(touchNodeAct);
    orv::removeAction(layerTipAnimalAct);
    // Marks the vignette as already hidden, so a late hideTipAnimalLayer returns at once instead
    // of scheduling touch for a patient that is gone.
    hideTipAnimalLayerFlag = true;
    if (btn->isOpen()) btn->shut();
    if (animalTip) {
        animalTip->removeFromParent();
        animalTip.reset();
    }
    layerTipAnimal->setVisible(false);
    colorLayer->stopAllActions();
    colorLayer->setVisible(false);
    colorLayer->setOpacity(0);
    homeBtn->setVisible(true);
    btn->setVisible(true);
    pelu->peluChair();
    illnessTipBtn->setTouchEnabled(true);
    peluTip->hidePopoutTip();
    if (illnessAnimal) {
        illnessAnimal->stopWalkSound();
        illnessAnimal->removeFromParent();
        illnessAnimal.reset();
        // Dropped together with its patient, so setPatientTouch does nothing until startGame makes
        // a new one.
        touchNode.reset();
    }
}

// --- stage -----------------------------------------------------------------------------------

void SelScene::onEnter() {
    GameScene::onEnter();
    orv::commonHostCall(orv::host::HIDE_BANNER, "");
    orv::playMusic(orv::getMusicPath(lobby::MUSIC));
}

void SelScene::onExit() {
    // The delayed steps capture this scene, so they are stopped before the audio; a step still
    // running could start a sound after the silence.
    stopAllActions();
    auto& audio = stage::AudioEngine::shared();
    audio.stopAllEffects();
    audio.stopMusic();
    GameScene::onExit();
}
