/*
 * Leads the patient through a chain of steps: the thermometer is placed in the mouth, water is
 * poured and drunk, then a towel and a cooling patch are offered together. Tool releases start
 * each step, and completed patient movements and delays lead on to the next. The two forehead
 * tools share foreheadOccupied, so just one can lie there at a time. The towel wins after
 * TOWEL_APPLICATIONS rounds of warming and taking off, the patch once both its halves are
 * smoothed; either way the gauge that rose during the measuring falls again before the win is
 * shown.
 */
#include "app/treatments/Fever.hpp"

#include <algorithm>

#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/FeverConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/FigureAnchor.hpp"
#include "engine/actions/Actions.hpp"

using namespace fever;

namespace {

float right() {
    return CONFIG_SCREEN_WIDTH;
}

}  // namespace

// The base class is built first, so animal already exists when patient_ copies its position. The
// tools wait beyond the right edge until their step presents them.
Fever::Fever(Lobby& lobby, int patientIndex, IllnessAnimal*)
    : DemoBase(lobby, patientIndex), patient_(animal->getPosition()) {
    const stage::Vec2 c(cx(), cy());
    const float offY = cy() + treatment::TOOL_READY_Y;

    thermometer = orv::armature(THERMOMETER);
    thermometer->setScale(THERMOMETER_SCALE);
    thermometer->setPosition(right() + thermometer->getContentSize().width, offY);
    node->addChild(thermometer);

    waterJug = orv::armature(JUG);
    waterJug->setScale(JUG_SCALE);
    treatment::holdByBoxPoint(*waterJug, JUG_ANCHOR);
    waterJug->setPosition(right() + waterJug->getContentSize().width, offY);
    node->addChild(waterJug);

    cup = orv::armature(CUP);
    cup->setPosition(c + CUP_POSITION);
    cup->setVisible(false);
    cup->setOpacity(0);
    cup->play(CUP_EMPTY);
    node->addChild(cup);

    towel = orv::sprite(TOWEL);
    towel->setPosition(right() + towel->getContentSize().width, offY);
    node->addChild(towel);
    // towelHot is null until this delay has passed, which is why the towel code tests it before
    // use. As a child of the towel it travels with it.
    after(HOT_OVERLAY_DELAY, [this] {
        towelHot = orv::sprite(HOT_TOWEL, HOT_OVERLAY_POSITION.x, HOT_OVERLAY_POSITION.y);
        towelHot->setVisible(false);
        towel->addChild(towelHot);
    });

    heatSink = orv::armature(PATCH);
    heatSink->setScale(PATCH_SCALE);
    heatSink->setPosition(right() + heatSink->getContentSize().width, offY);
    heatSink->play(PATCH_IDLE);
    // Unlike the other tools, the patch is a child of the treatment itself and not of node, so
    // delChildrenRes has to remove it.
    addChild(heatSink, PATCH_Z);

    cupLine = orv::sprite(CUP_OUTLINE);
    cupLine->setPosition(c + CUP_OUTLINE_POSITION);
    cupLine->setScaleY(CUP_OUTLINE_SCALE_Y);
    cupLine->setVisible(false);
    node->addChild(cupLine);

    foreheadLine = orv::sprite(FOREHEAD_OUTLINE);
    foreheadLine->setPosition(c + FOREHEAD_OUTLINE_POSITION);
    foreheadLine->setVisible(false);
    node->addChild(foreheadLine);

    timeProgress = TimeProgress::create();
    node->addChild(timeProgress);

    mouthArea = touchArea(c + MOUTH_AREA, MOUTH_AREA_SIZE);
    node->addChild(mouthArea);
    cupArea = touchArea(c + CUP_AREA, CUP_AREA_SIZE);
    node->addChild(cupArea);

    // This table is the backbone of the treatment: a completed movement starts the next one or
    // presents the next tool. PATIENT_MEASURE_HOLD and PATIENT_DRINK_2 have no entry because a
    // delay, not their completion, moves the patient on; renaming or dropping a movement listed
    // here would halt the chain at that point.
    animal->setMovementEventList(
        {.completeList = {
             {PATIENT_MEASURE_START,
              [this](const std::string&) {
                  animal->play(PATIENT_MEASURE_HOLD);
                  after(MEASURE_VOICE_DELAY, [] { orv::playSoundFile(MEASURE_VOICE); });
                  after(MEASURE_END_DELAY, [this] { animal->play(PATIENT_MEASURE_END); });
              }},
             {PATIENT_MEASURE_END, [this](const std::string&) { presentWater(); }},
             {PATIENT_DRINK_1,
              [this](const std::string&) {
                  animal->play(PATIENT_DRINK_2);
                  after(DRINK_3_DELAY, [this] { animal->play(PATIENT_DRINK_3); });
              }},
             {PATIENT_DRINK_3,
              [this](const std::string&) {
                  animal->play(PATIENT_IDLE);
                  after(FOREHEAD_DELAY, [this] { presentForeheadTools(); });
              }},
             {PATIENT_SMILE, [this](const std::string&) { animal->play(PATIENT_HAPPY); }},
         }});

    after(PRESENT_DELAY, [this] { presentThermometer(); });
}

// --- the thermometer ------------------------------------------------------------------------------

void Fever::presentThermometer() {
    orv::playSoundFile(THERMOMETER_PROMPT);
    orv::playSoundFile(THERMOMETER_SOUND);
    moveTool(thermometer.get(), THERMOMETER_SCALE,
             [this](const orv::TouchEvent& event) { thermometeTouch(event); });
}

// Finds the lower-left corner of the figure's box from its position and anchor, then shifts it by
// the tip offset and takes a share of the size. For a 200 × 100 figure at (400, 300) with anchor
// (0.5, 0.5), the corner is (300, 250); an offset of (10, 20) and shares of (0.25, 0.5) give a tip
// at (310, 270), 50 × 50.
stage::Rect Fever::thermometerTip() const {
    stage::Vec2 at = thermometer->getPosition(), anchor = treatment::registrationAnchor(*thermometer);
    stage::Size size = thermometer->getContentSize();
    return {at.x - size.width * anchor.x + THERMOMETER_TIP.x,
            at.y - size.height * anchor.y + THERMOMETER_TIP.y, size.width * THERMOMETER_TIP_SHARE.x,
            size.height * THERMOMETER_TIP_SHARE.y};
}

// The tip of the figure has to touch the mouth, not the finger, which may hold the thermometer
// elsewhere. thermometerPlaced is not cleared again, so the measuring starts once.
void Fever::thermometeTouch(const orv::TouchEvent& event) {
    if (mouthArea->getBoundingBox().intersectsRect(thermometerTip()) && !thermometerPlaced) {
        thermometer->stopAllActions();
        thermometerPlaced = true;
        thermometer->runAction(stage::moveTo(PLACE_TIME, patient_ + THERMOMETER_PLACE));
        // These delays are nested and add up: the gauge starts to rise MEASURE_DELAY + RISE_DELAY
        // after the release.
        after(MEASURE_DELAY, [this] {
            thermometer->setVisible(false);
            animal->play(PATIENT_MEASURE_START);
            orv::playSoundFile(THERMOMETER_IN_SOUND);
            after(RISE_DELAY, [this] {
                timeProgress->progressAct(RISE_TIME, RISE_TO);
                orv::playSoundFile(GAUGE_SOUND);
            });
        });
    } else {
        thermometer->stopAllActions();  // nothing it was doing carries on into the fly-back
        toucheventEnd(
            thermometer.get(), {event.x, event.y},
            {right() - thermometer->getContentSize().width - RETURN_MARGIN, cy() + treatment::TOOL_READY_Y},
            RETURN_SPEED);
    }
}

// --- water ------------------------------------------------------------------------------------------

void Fever::presentWater() {
    animal->play(PATIENT_IDLE);
    orv::playSoundFile(WATER_PROMPT);
    moveTool(
        waterJug.get(), JUG_SCALE, [this](const orv::TouchEvent& event) { waterTouch(event); },
        [this](const orv::TouchEvent& event, stage::Node* tool) { waterCollide(event, tool); });
}

// Called for moves of the jug and makes no hit test: dragging it anywhere brings up the cup and
// the outline that shows where to pour.
void Fever::waterCollide(const orv::TouchEvent&, stage::Node*) {
    orv::fadeIn2(cup.get(), CUP_FADE_IN);
    cupLine->setVisible(true);
}

void Fever::waterTouch(const orv::TouchEvent& event) {
    if (cupArea->getCascadeBoundingBox().containsPoint({event.x, event.y}) && !cupFilled) {
        // The jug takes no more touches from here on, so it can't be pulled away in the middle of
        // the pouring.
        waterJug->setTouchEnabled(false);
        cupFilled = true;
        waterJug->runAction(stage::moveTo(PLACE_TIME, stage::Vec2(cx(), cy()) + JUG_POUR_PLACE));
        cupLine->setVisible(false);
        // The four delays from here on all count from the release, not from one another, so
        // changing one shifts that step alone. The pouring has to begin before DRINK_DELAY, when
        // the cup is hidden.
        after(POUR_DELAY, [this] {
            cup->play(CUP_POURING);
            waterJug->setVisible(false);
        });
        after(POUR_SOUND_DELAY, [] { orv::playSoundFile(POUR_SOUND); });
        after(DRINK_DELAY, [this] {
            animal->play(PATIENT_DRINK_1);
            cup->setVisible(false);
        });
        after(GULP_DELAY, [] { orv::playSoundFile(GULP_SOUND); });
    } else {
        // A miss takes the cup and outline away again; the next move of the jug brings them back.
        orv::fadeOut2(cup.get(), CUP_FADE_OUT);
        cupLine->setVisible(false);
        waterJug->stopAllActions();  // nothing it was doing carries on into the fly-back
        toucheventEnd(
            waterJug.get(), {event.x, event.y},
            {right() - waterJug->getContentSize().width - RETURN_MARGIN, cy() + treatment::TOOL_READY_Y},
            RETURN_SPEED);
    }
}

// --- the forehead tools -------------------------------------------------------------------------------

void Fever::presentForeheadTools() {
    // Both tools are on offer at once and the child picks one. The patch is presented here only,
    // while the towel comes back through presentTowel for each further round. The empty braces
    // below mean that the patch has no callback for being grabbed.
    presentTowel();
    float w = heatSink->getContentSize().width;
    moveTool(
        heatSink.get(), PATCH_SCALE, [this](const orv::TouchEvent& event) { heatSinkTouchEnd(event); },
        [this](const orv::TouchEvent& event, stage::Node* tool) { heatSinkTouchMove(event, tool); }, {},
        stage::Vec2(right() - w - PATCH_READY_MARGIN, cy() + PATCH_READY_Y));
}

void Fever::presentTowel() {
    float w = towel->getContentSize().width * TOWEL_SCALE;
    moveTool(
        towel.get(), TOWEL_SCALE, [this](const orv::TouchEvent& event) { towelTouch(event); },
        [this](const orv::TouchEvent& event, stage::Node* tool) { towelCollide(event, tool); },
        [this](const orv::TouchEvent& event) { towelBegan(event); },
        stage::Vec2(right() - w - TOWEL_READY_MARGIN, cy() + treatment::TOOL_READY_Y));
}

// --- the towel --------------------------------------------------------------------------------------------

void Fever::towelBegan(const orv::TouchEvent&) {
    // redFlag means that the towel on the forehead has warmed up and may be taken off. The bound
    // pieces are created FOREHEAD_PLACE_TIME after the first towel is let go and redFlag is set
    // after TOWEL_READY_TIME, so the first must stay the shorter for these pointers to be set.
    if (!redFlag) return;
    boundTowel->setOpacity(0);
    boundHotTowel->setOpacity(0);
}

void Fever::towelCollide(const orv::TouchEvent&, stage::Node*) {
    HandTip::dismiss(handTip);
    if (redFlag) {
        // The hot towel comes off the forehead with the finger.
        towel->setOpacity(255);
        if (towelHot) {
            towelHot->setVisible(true);
            towelHot->setOpacity(255);
        }
        boundTowel->setOpacity(0);
        boundHotTowel->setOpacity(0);
    } else {
        // Dragging a fresh towel hides the patch, just as dragging the patch hides the towel.
        heatSink->setVisible(false);
        foreheadLine->setVisible(true);
    }
}

// A release has three outcomes: a warmed towel comes off, a fresh one let go over the free
// forehead is applied, and any other flies back. While the forehead is taken and redFlag is still
// false, nothing is moved. The outline is hidden first, but its box and position still serve as
// the target.
void Fever::towelTouch(const orv::TouchEvent& event) {
    foreheadLine->setVisible(false);
    const stage::Vec2 release(event.x, event.y);
    if (redFlag) {
        // A used towel is taken off, wherever it is let go. A tap takes it off without a move, so
        // the hint pointing at it goes here too.
        HandTip::dismiss(handTip);
        // Touches stay off during the fade, so a second release can't start another removal and
        // count the same round twice.
        towel->setTouchEnabled(false);
        orv::fadeOut2(towel.get(), TOWEL_OFF_FADE, [this] {
            // Once faded, the towel is put back beyond the right edge at full opacity, ready for
            // presentTowel to bring it in again. The forehead becomes free at this point, not at
            // the release.
            towel->setPosition(right() + towel->getContentSize().width, cy() + treatment::TOOL_READY_Y);
            towel->setVisible(true);
            towel->setOpacity(255);
            if (towelHot) towelHot->setVisible(false);
            foreheadOccupied = false;
            redFlag = false;
            towel->setTouchEnabled(true);
            // touchNum went up when this towel became ready, so it already includes the round just
            // ended. With TOWEL_APPLICATIONS at 3, taking off towels 1 and 2 brings another, and
            // the third leads to towelWin.
            if (touchNum < TOWEL_APPLICATIONS)
                after(NEXT_TOWEL_DELAY, [this] { after(FOREHEAD_DELAY, [this] { presentTowel(); }); });
            else
                towelWin();
        });
    } else if (foreheadLine->getBoundingBox().containsPoint(release) && !foreheadOccupied) {
        towel->setTouchEnabled(false);
        orv::playSoundFile(TOWEL_ON_SOUND);
        // Set at the release and not on landing, so the patch can't be applied while the towel is
        // still on its way.
        foreheadOccupied = true;
        towel->runAction(stage::moveTo(FOREHEAD_PLACE_TIME, foreheadLine->getPosition()));
        // On landing, the loose sprite gives way to a picture bound to the head, which follows the
        // patient's movements. touchNum is still 0 for the first towel, so the bones are created
        // then; later rounds make the same ones visible again.
        after(FOREHEAD_PLACE_TIME, [this] {
            towel->setVisible(false);
            if (touchNum == 0)
                bindTowel();
            else
                boundTowel->setOpacity(255);
        });
        // The warming starts from nothing in each round; without this, a second towel would begin
        // as hot as the last one ended.
        hotOpacity_ = 0;
        after(HEAT_START, [this] { heatTowel(); });
        after(TOWEL_READY_TIME, [this] {
            // The towel lies on the forehead unseen, ready to be taken off.
            towel->setVisible(true);
            towel->setOpacity(0);
            if (towelHot) towelHot->setVisible(false);
            towel->setTouchEnabled(true);
            ++touchNum;
            redFlag = true;
            handTip = HandTip::create({towel->getPosition() - stage::Vec2(0, TOWEL_HINT_DROP)});
            node->addChild(handTip);
            handTip->fingerMoved();
        });
    } else if (!foreheadOccupied) {
        float w = towel->getContentSize().width * TOWEL_SCALE;
        towel->stopAllActions();  // nothing it was doing carries on into the fly-back
        toucheventEnd(towel.get(), release,
                      {right() - w - FOREHEAD_RETURN_MARGIN, cy() + treatment::TOOL_READY_Y},
                      FOREHEAD_RETURN_SPEED);
    }
}

void Fever::heatTowel() {
    auto step = stage::sequence({stage::callFunc([this] {
                                     // The running value is a float so that fractions add up:
                                     // steps of 2.5 show as 2, 5, 7, where adding to the truncated
                                     // opacity would give 2, 4, 6. The cap at 255 keeps the cast
                                     // below in range.
                                     hotOpacity_ = std::min(255.0f, hotOpacity_ + HEAT_STEP);
                                     // The hot picture is null until the first towel is bound, so
                                     // steps that run before then only advance the value.
                                     if (boundHotTowel)
                                         boundHotTowel->setOpacity(static_cast<std::uint8_t>(hotOpacity_));
                                 }),
                                 stage::delayTime(HEAT_STEP_TIME)});
    runAction(stage::repeat(step, HEAT_STEPS));
}

namespace {

// Adds a new bone under the patient's head bone and shows the given display on it, so the piece
// moves with the head. The bone is told to ignore movement data because its place is set by hand
// here.
stage::Bone* bindOnHead(BonesEx& patient, const char* name, const stage::Node::Ptr& display, stage::Vec2 at,
                        float scale) {
    auto bone = stage::Bone::create(name);
    patient.addBone(bone, HEAD_BONE);
    bone->addDisplay(display);
    bone->changeDisplayWithIndex(0);
    bone->setIgnoreMovementBoneData(true);
    bone->setPosition(at);
    bone->setRotation(BOUND_ROTATION);
    bone->setScale(scale);
    bone->setLocalZOrder(BOUND_Z);
    // The local shared pointer ends here, so the patient is what keeps the bone alive and the
    // caller's plain pointer is good only as long as the patient has it.
    return bone.get();
}

}  // namespace

void Fever::bindTowel() {
    boundTowel = bindOnHead(*animal, BOUND_TOWEL, stage::Sprite::create(orv::getPicPath(TOWEL)),
                            BOUND_TOWEL_POSITION, 1);
    // The hot picture lies at the same place as the cold one and starts transparent; heatTowel
    // raises its opacity so that the towel seems to warm up.
    boundHotTowel = bindOnHead(*animal, BOUND_HOT_TOWEL, stage::Sprite::create(orv::getPicPath(HOT_TOWEL)),
                               BOUND_TOWEL_POSITION, 1);
    boundHotTowel->setOpacity(0);
}

void Fever::towelWin() {
    timeProgress->progressAct(FALL_TIME, FALL_TO);
    after(TOWEL_WIN_DELAY, [this] { showWin(); });
}

// --- the cooling patch -------------------------------------------------------------------------------------

void Fever::heatSinkTouchMove(const orv::TouchEvent&, stage::Node*) {
    towel->setVisible(false);
    foreheadLine->setVisible(true);
}

void Fever::heatSinkTouchEnd(const orv::TouchEvent& event) {
    foreheadLine->setVisible(false);
    const stage::Vec2 release(event.x, event.y);
    if (foreheadLine->getBoundingBox().containsPoint(release) && !foreheadOccupied) {
        orv::playSoundFile(PATCH_ON_SOUND);
        heatSink->setTouchEnabled(false);
        // Nothing in the patch's steps clears this flag, so a patch once applied rules out the
        // towel for the rest of the treatment.
        foreheadOccupied = true;
        heatSink->runAction(stage::moveTo(FOREHEAD_PLACE_TIME, foreheadLine->getPosition()));
        after(FOREHEAD_PLACE_TIME, [this] {
            // The order counts: tipHeatSink lets touches through to heatSinkTouchevent, which
            // plays movements on the figure that bindPatch creates.
            bindPatch();
            heatSink->setVisible(false);
            tipHeatSink();
        });
    } else if (!foreheadOccupied) {
        float w = heatSink->getContentSize().width;
        heatSink->stopAllActions();  // nothing it was doing carries on into the fly-back
        toucheventEnd(heatSink.get(), release,
                      {right() - w - FOREHEAD_RETURN_MARGIN, cy() + treatment::TOOL_READY_Y},
                      FOREHEAD_RETURN_SPEED);
    }
}

void Fever::bindPatch() {
    // The figure is kept beside its bone because the smoothing and cooling movements are played on
    // the figure, while the bone serves for placing and hiding it.
    boundPatchFigure = orv::armature(PATCH);
    boundPatch = bindOnHead(*animal, BOUND_PATCH, boundPatchFigure, BOUND_PATCH_POSITION, BOUND_PATCH_SCALE);
    boundPatchFigure->setMovementEventCallFunc(
        [this](BonesEx*, stage::MovementEventType type, const std::string& movement) {
            // After the win, the smoothing movement under way plays to its end and its completion
            // starts the cooling. PATCH_COOLING is left out so that its own completion doesn't
            // start it again.
            if (type != stage::MovementEventType::COMPLETE || !winFlag || movement == PATCH_COOLING) return;
            boundPatchFigure->play(PATCH_COOLING);
        });
}

void Fever::tipHeatSink() {
    // The move to the forehead has had its full time by now, so this is where the patch came to
    // rest. The hidden tool's position is the base for the two smoothing areas and the hints.
    const stage::Vec2 s = heatSink->getPosition();
    // The whole stage listens; the background's own swallowing steps aside meanwhile (it would
    // take the touches first, being drawn above the treatment node).
    setContentSize(bg->getContentSize());
    bg->setTouchEnabled(false);
    orv::touchEvent2(this, [this](const orv::TouchEvent& event) { return heatSinkTouchevent(event); });

    leftArea = touchArea(s + LEFT_AREA, LEFT_AREA_SIZE);
    node->addChild(leftArea, SMOOTH_AREA_Z);
    rightArea = touchArea(s + RIGHT_AREA, RIGHT_AREA_SIZE);
    node->addChild(rightArea, SMOOTH_AREA_Z);
    handTip = HandTip::create({s + PATCH_HINT_LEFT, s + PATCH_HINT_RIGHT},
                              std::vector<float>{PATCH_HINT_LEFT_SLIDE, PATCH_HINT_RIGHT_SLIDE});
    node->addChild(handTip, PATCH_HINT_Z);
    handTip->fingerMoved();
}

bool Fever::heatSinkTouchevent(const orv::TouchEvent& event) {
    if (event.name == "began") {
        if (winFlag) return false;
        // Kept for the whole stroke: the moves below measure how far the finger is from where it
        // came down, not from the previous move.
        startX = event.x;
        return true;
    }
    if (event.name == "moved") {
        HandTip::dismiss(handTip);
        const stage::Vec2 p(event.x, event.y);
        const float dx = event.x - startX;
        // The left half refuses a stroke that has come more than SMOOTH_SLACK to the left, and the
        // right half one that has come that far to the right. With a slack of 10 and a start at x
        // 500, the left accepts 495 but not 485. One straight sweep across both areas therefore
        // smooths only the half it began in, provided they lie further apart than the slack.
        if (leftArea->getCascadeBoundingBox().containsPoint(p) && !leftSmoothed && dx >= -SMOOTH_SLACK) {
            // The movement depends on which half came first, since the figure has to start from a
            // patch that is either untouched or already smooth on the right.
            boundPatchFigure->play(rightSmoothed ? PATCH_LEFT_SECOND : PATCH_LEFT_FIRST);
            leftSmoothed = true;
        }
        if (rightArea->getCascadeBoundingBox().containsPoint(p) && !rightSmoothed && dx <= SMOOTH_SLACK) {
            boundPatchFigure->play(leftSmoothed ? PATCH_RIGHT_SECOND : PATCH_RIGHT_FIRST);
            rightSmoothed = true;
        }
    } else if (event.name == "ended" && leftSmoothed && rightSmoothed && !winFlag) {
        // The win waits for the finger to lift, even when both halves are already smooth during
        // the move.
        patchWin();
    }
    return true;
}

void Fever::patchWin() {
    // Raised before anything else: it refuses new touches in heatSinkTouchevent and lets the
    // callback from bindPatch switch the figure to cooling.
    winFlag = true;
    // The stage goes back to taking every touch no tool takes.
    if (bg) bg->setTouchEnabled(true);
    timeProgress->progressAct(FALL_TIME, FALL_TO);
    orv::playSoundFile(COOLING_SOUND);
    after(PATCH_WIN_DELAY, [this] {
        // The clean-up sets boundPatch to null, hence the test.
        if (boundPatch) boundPatch->setOpacity(0);
        showWin();
    });
}

void Fever::delChildrenRes() {
    if (heatSink) {
        heatSink->removeFromParent();
        heatSink.reset();
    }
    // Ends the listening over the whole stage that tipHeatSink set up; its handler uses the areas
    // and the bound figure.
    setTouchEnabled(false);
    // The bound pieces went with the patient layer.
    boundTowel = boundHotTowel = boundPatch = nullptr;
    boundPatchFigure.reset();
}
