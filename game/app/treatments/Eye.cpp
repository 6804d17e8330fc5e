/*
 * Runs the drops from their release to the cure. Holding the bottle starts a repeating action that
 * adds drops to waterDrops, and a timed test compares their boxes with the two eye areas, counts
 * hits up to DROPS_PER_EYE and fades the bones of the eye that was hit. When both counts are full,
 * startCure puts the bottle away and plays the cured patient and the win after delays. A drop
 * leaves waterDrops through removeDrop, on a hit or at the end of its own action, or when
 * delChildrenRes empties the list.
 */
#include "app/treatments/Eye.hpp"

#include <algorithm>

#include "app/common/ActionBuilder.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/EyeConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "engine/actions/Actions.hpp"

using namespace eye;

namespace {

constexpr const char* DROP_TEST_KEY = "eyeAndWaterDropcollide";

}  // namespace

Eye::Eye(Lobby& lobby, int patientIndex, IllnessAnimal*) : DemoBase(lobby, patientIndex) {
    const float W = CONFIG_SCREEN_WIDTH;
    eyedrops = orv::armature(BOTTLE);
    eyedrops->setScale(BOTTLE_SCALE);
    eyedrops->setPosition(W + eyedrops->getContentSize().width, cy() + treatment::TOOL_READY_Y);
    addChild(eyedrops, BOTTLE_Z);

    // The eye areas take the patient's position as it is now, so a later change to that position
    // has to move the areas too.
    const stage::Vec2 patient = animal->getPosition();
    leftEyeArea = touchArea(patient + LEFT_EYE_OFFSET, {EYE_AREA_SIZE, EYE_AREA_SIZE});
    node->addChild(leftEyeArea, EYE_AREA_Z);
    rightEyeArea = touchArea(patient + RIGHT_EYE_OFFSET, {EYE_AREA_SIZE, EYE_AREA_SIZE});
    node->addChild(rightEyeArea, EYE_AREA_Z);

    // Each follow-up starts when the movement before it completes: a soothed eye leads back to
    // idle, and the cure goes through the smile to the after-smile.
    auto idle = [this](const std::string&) { animal->play(PATIENT_IDLE); };
    animal->setMovementEventList(
        {.completeList = {
             {PATIENT_LEFT, idle},
             {PATIENT_RIGHT, idle},
             {PATIENT_CURED, [this](const std::string&) { animal->play(PATIENT_SMILE); }},
             {PATIENT_SMILE, [this](const std::string&) { animal->play(PATIENT_AFTER_SMILE); }},
         }});

    schedule([this](float) { eyeAndWaterDropcollide(); }, DROP_TEST_INTERVAL, DROP_TEST_KEY);

    after(PRESENT_DELAY, [this] {
        moveTool(
            eyedrops.get(), BOTTLE_SCALE, [this](const orv::TouchEvent& event) { eyedropsTouch(event); },
            [this](const orv::TouchEvent& event, stage::Node* tool) { eyedropsMove(event, tool); },
            [this](const orv::TouchEvent& event) { beganTouch(event); });
        orv::playSoundFile(PROMPT);
    });
}

// --- the bottle ------------------------------------------------------------------------------

void Eye::beganTouch(const orv::TouchEvent&) {
    eyedrops->play(BOTTLE_SQUEEZE);
    // Ending any earlier loop first keeps two from running together and doubling the drops. Inside
    // the loop the wait comes before the release, so a hold shorter than DROP_PERIOD gives no
    // drop.
    stopDrops();
    waterAct = stage::repeatForever(
        stage::sequence({stage::delayTime(DROP_PERIOD), stage::callFunc([this] { releaseDrop(); })}));
    runAction(waterAct);
}

void Eye::eyedropsMove(const orv::TouchEvent&, stage::Node*) {}

void Eye::eyedropsTouch(const orv::TouchEvent&) {
    eyedrops->play(BOTTLE_REST);
    stopDrops();
}

// Ends the release of new drops only; those already falling run on their own actions.
void Eye::stopDrops() {
    orv::removeAction(waterAct);
    waterAct.reset();
}

void Eye::releaseDrop() {
    stage::Vec2 bottle = eyedrops->getPosition();
    auto drop = orv::armature(DROP);
    drop->setPosition(bottle.x, bottle.y - DROP_BELOW);
    drop->setScale(DROP_SCALE);
    drop->setSpeedScale(DROP_SPEED_SCALE);
    drop->play(DROP_FALL);
    addChild(drop, DROP_Z);
    orv::playSoundFile(DROP_SOUND);
    waterDrops.push_back(drop);
    // Every drop reaches the bottom 2.1 s after its release, from whatever height, then lingers.
    stage::Vec2 end(bottle.x, DROP_END_Y);
    // The linger grows with the height: end has the bottle's x, so a bottle 300 points above
    // DROP_END_Y gives 300 / DROP_LINGER_SPEED seconds.
    drop->runAction(stage::sequence({
        stage::delayTime(DROP_WAIT),
        stage::moveTo(DROP_FALL_TIME, end),
        stage::delayTime(bottle.distance(end) / DROP_LINGER_SPEED),
        stage::callFunc([this, raw = drop.get()] { removeDrop(raw); }),
    }));
}

void Eye::removeDrop(stage::Node* drop) {
    auto keep = drop->getSharedPtr();  // alive until this call returns
    std::erase_if(waterDrops, [drop](const BonesEx::Ptr& d) { return d.get() == drop; });
    // The callback that ends the fall holds a bare pointer, so it must not run for a drop that a
    // hit has already removed.
    drop->stopAllActions();
    drop->removeFromParent();
}

// --- the eyes ----------------------------------------------------------------------------------

void Eye::eyeAndWaterDropcollide() {
    if (waterDrops.empty() || !leftEyeArea) return;
    const stage::Rect left = leftEyeArea->getBoundingBox();
    const stage::Rect right = rightEyeArea->getBoundingBox();
    // The index moves on only past a drop that stays, because removeDrop shifts the next one into
    // slot i. With drops A, B, C and a hit on A, B is then at index 0 and is tested next.
    for (std::size_t i = 0; i < waterDrops.size();) {
        BonesEx::Ptr drop = waterDrops[i];
        stage::Rect box = drop->getBoundingBox();
        bool counted = false;
        // Left first: a drop over both eyes counts for the left one.
        if (box.intersectsRect(left)) {
            if (leftNum == DROPS_PER_EYE) break;  // it passes through, and holds up the rest this tick
            ++leftNum;
            removeDrop(drop.get());
            counted = true;
            orv::playSoundFile(DROP_SOUND);
            updateLeftEyeOpacity();
            animal->play(PATIENT_LEFT);
        } else if (box.intersectsRect(right)) {
            if (rightNum == DROPS_PER_EYE) break;
            ++rightNum;
            removeDrop(drop.get());
            counted = true;
            orv::playSoundFile(DROP_SOUND);
            updateRightEyeOpacity();
            animal->play(PATIENT_RIGHT);
        }
        // Both counts stay full after the last hit, so happyFlag is what keeps startCure to a
        // single run.
        if (leftNum == DROPS_PER_EYE && rightNum == DROPS_PER_EYE && !happyFlag) startCure();
        if (!counted) ++i;
    }
}

void Eye::fadeEye(const std::array<const char*, 2>& bones) {
    for (const char* name : bones) {
        stage::Bone* bone = animal->getBone(name);
        if (!bone) continue;
        int opacity = bone->getDisplayOpacity();
        // The clamp comes before the cast: an opacity of 50 less a step of 85 is -35, which would
        // wrap to 221 and make the ailment reappear.
        if (opacity > 0) bone->setDisplayOpacity(static_cast<std::uint8_t>(std::max(0, opacity - FADE_STEP)));
    }
}

void Eye::updateLeftEyeOpacity() {
    fadeEye(LEFT_EYE_BONES);
}

void Eye::updateRightEyeOpacity() {
    fadeEye(RIGHT_EYE_BONES);
}

// --- the cure ------------------------------------------------------------------------------------

void Eye::startCure() {
    for (const auto& drop : waterDrops)
        drop->setVisible(false);  // they fall on unseen and remove themselves
    happyFlag = true;
    // The steps run on the treatment node, not on the bottle: a grab in the fade would stop the
    // bottle's own actions, and with them the cure.
    eyedrops->runAction(stage::fadeOut(BOTTLE_FADE_TIME));
    // The two delays inside count from the end of the fade, so the win comes BOTTLE_FADE_TIME +
    // WIN_DELAY after the last hit. A bottle still held goes on releasing drops during the fade,
    // hence the stopDrops here.
    after(BOTTLE_FADE_TIME, [this] {
        eyedrops->setVisible(false);
        stopDrops();
        eyeAct = after(CURED_DELAY, [this] { animal->play(PATIENT_CURED); });
        after(WIN_DELAY, [this] {
            showWin();
            orv::playSoundFile(CURED_SOUND);
        });
    });
}

void Eye::delChildrenRes() {
    unschedule(DROP_TEST_KEY);
    if (eyedrops) {
        eyedrops->removeFromParent();
        eyedrops.reset();
    }
    orv::removeAction(eyeAct);
    eyeAct.reset();
    // removeDrop would erase from waterDrops while this loop walks it, so the drops are detached
    // here and the list is cleared afterwards.
    for (const auto& drop : waterDrops)
        drop->removeFromParent();
    waterDrops.clear();
}
