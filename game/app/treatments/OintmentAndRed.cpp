/*
 * Takes the sore spots through spreading and rubbing, with curState steering the first part.
 * ointmentMove goes from ointment to show_oint when the nozzle meets a spot, back after a pause
 * once its dab shows, and to ca_oint when no spot is left uncovered. wipeOintment then makes the
 * dabs tappable, ointmentTouch counts taps and schedules fadeStep calls, and the last tap needed
 * leads to requestWin. The vectors share one index per spot.
 */
#include "app/treatments/OintmentAndRed.hpp"

#include <algorithm>
#include <cmath>

#include "app/common/ActionBuilder.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sound.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/elements/Lobby.hpp"
#include "app/treatments/OintmentCure.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/ErrorGuard.hpp"

using namespace ointment;

namespace {

// Index 0 shows the bone's first display and -1 shows none; a null bone is passed over.
void showDisplay(stage::Bone* bone, bool shown) {
    if (bone) bone->changeDisplayWithIndex(shown ? 0 : -1, true);
}

}  // namespace

OintmentAndRed::Ptr OintmentAndRed::create(Spots spots) {
    return std::make_shared<OintmentAndRed>(std::move(spots));
}

OintmentAndRed::OintmentAndRed(Spots given) : spots(std::move(given)) {
    // These are plain pointers the component does not own. Patient, tube and layer are used later
    // without another check, so they must outlive it.
    STAGE_ASSERT(spots.lobby && spots.patient && spots.tube && spots.layer,
                 "OintmentAndRed: lobby, patient, tube or layer is nil");
    STAGE_ASSERT(
        spots.woundBones.size() == spots.dabBones.size() && spots.dabBones.size() == spots.handTipPos.size(),
        "OintmentAndRed: the spot lists differ in length");
    const std::size_t n = spots.woundBones.size();
    redFlag.assign(n, true);
    redHideFlag.assign(n, true);
    ygNum.assign(n, 0);
    dabs_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        woundAreas.push_back(spots.patient->addTouchNodeWithBoneName(spots.woundBones[i]));
        ygBone.push_back(spots.patient->addTouchNodeWithBoneName(spots.dabBones[i]));
    }
    handTip = HandTip::create(spots.handTipPos);
    spots.layer->addChild(handTip);
}

std::shared_ptr<stage::Action> OintmentAndRed::after(float seconds, std::function<void()> call) {
    auto action = stage::sequence({stage::delayTime(seconds), stage::callFunc(std::move(call))});
    runAction(action);
    return action;
}

// --- spreading -----------------------------------------------------------------------------------

void OintmentAndRed::ointmentMove(const orv::TouchEvent& event) {
    const stage::Vec2 finger(event.x, event.y);
    const stage::Vec2 nozzle = finger + spots.rectPiont;
    if (curState == State::ointment) {
        // Every spot under the nozzle is met in this move, however many they are.
        for (std::size_t i = 0; i < redFlag.size(); ++i) {
            if (!redFlag[i] || !woundAreas[i] ||
                !woundAreas[i]->getCascadeBoundingBox().containsPoint(nozzle))
                continue;
            // The finger is stored, not the nozzle, because the smear test below compares finger
            // positions; the offset between the two is constant, so the distance is the same.
            meetingPoint = finger;
            redFlag[i] = false;
            curState = State::show_oint;
        }
    }
    if (curState != State::show_oint) return;
    // Each axis is tested alone, not the length of the path: at 20 points a move of (20, 0)
    // counts, while (15, 15) does not, though it is about 21 long.
    const bool smeared = std::abs(finger.x - meetingPoint.x) >= SMEAR_DISTANCE ||
                         std::abs(finger.y - meetingPoint.y) >= SMEAR_DISTANCE;
    for (std::size_t i = 0; i < redFlag.size(); ++i) {
        // Only a spot that has been met but not yet covered passes.
        if (redFlag[i] || !redHideFlag[i] || !smeared) continue;
        redHideFlag[i] = false;
        orv::playSoundFile(SPREAD_SOUND);
        showDab(i);
        after(NEXT_SPOT_DELAY, [this] {
            // The last dab may have moved the state on to ca_oint in the meantime, and that must
            // not fall back to spreading.
            if (curState == State::show_oint) curState = State::ointment;
        });
    }
    if (std::none_of(redHideFlag.begin(), redHideFlag.end(), [](bool b) { return b; })) {
        // Later moves now return at the show_oint check, so the fade and the rubbing are scheduled
        // once.
        curState = State::ca_oint;
        // The tube takes no new grab (that would stop its fade), and the rubbing does not wait on it.
        if (spots.tube->getTouchNode()) spots.tube->setTouchEnabled(false);
        after(TUBE_FADE_DELAY, [this] { orv::fadeOut2(spots.tube, TUBE_FADE_TIME); });
        after(TUBE_FADE_DELAY + TUBE_FADE_TIME, [this] { wipeOintment(); });
    }
}

void OintmentAndRed::showDab(std::size_t i) {
    showDisplay(spots.patient->getBone(spots.dabBones[i]), true);
}

// --- rubbing -------------------------------------------------------------------------------------

void OintmentAndRed::wipeOintment() {
    // A second run would start another hint and register the touch listeners again.
    if (rubbing_) return;
    rubbing_ = true;
    // After normal spreading the dabs are already visible; this matters when the method is called
    // directly with spots still uncovered.
    for (std::size_t i = 0; i < dabs_.size(); ++i)
        showDab(i);
    handTipStart = after(HINT_DELAY, [this] {
        if (handTip) handTip->fingerSeqAct();
    });
    curState = State::ca_oint;
    for (std::size_t i = 0; i < dabs_.size(); ++i) {
        dabs_[i].bone = spots.patient->getBone(spots.dabBones[i]);
        if (dabs_[i].bone) dabs_[i].bone->setCascadeOpacityEnabled(false);
        if (ygBone[i])
            orv::touchEvent2(ygBone[i].get(),
                             [this, i](const orv::TouchEvent& event) { return ointmentTouch(i, event); });
    }
}

bool OintmentAndRed::ointmentTouch(std::size_t i, const orv::TouchEvent& event) {
    if (event.name != "began") return false;
    if (ygNum[i] >= spots.MAXNUM) return false;  // done: the touch goes on to whatever lies beneath
    const int tap = ++ygNum[i];
    HandTip::dismiss(handTip, handTipStart);
    Dab& dab = dabs_[i];
    // A new tap takes over from a first fade that may still be running, otherwise both would write
    // the same opacity. The flag also silences any first-fade step that still gets called.
    if (tap > 1) {
        dab.firstFadeDropped = true;
        orv::removeAction(dab.firstFade);
        dab.firstFade.reset();
    }
    // Taken at the moment of the tap, so a second fade begins from wherever the first one got to.
    const int start = dab.bone ? dab.bone->getDisplayOpacity() : 255;
    std::vector<std::shared_ptr<stage::FiniteTimeAction>> steps;
    for (int step = 1; step <= FADE_STEPS; ++step) {
        steps.push_back(stage::delayTime(FADE_STEP_TIME));
        steps.push_back(stage::callFunc([this, i, tap, step, start] { fadeStep(i, tap, step, start); }));
    }
    auto fade = stage::sequence(steps);
    runAction(fade);
    if (tap == 1) dab.firstFade = fade;
    orv::playSoundFile(RUB_SOUND);

    // Until each dab has its MAXNUM taps the touch is not claimed. With six dabs and two taps
    // each, only the twelfth counted tap gets past this line.
    if (std::any_of(ygNum.begin(), ygNum.end(), [this](int n) { return n < spots.MAXNUM; })) return false;
    if (!winFlag) {
        winFlag = true;
        // Asked for at the tap itself, while the last fade is still to run; the game's
        // ointmentWinDelay provides the wait.
        requestWin();
    }
    return true;
}

void OintmentAndRed::fadeStep(std::size_t i, int tap, int step, int start) {
    Dab& dab = dabs_[i];
    if (!dab.bone) return;
    const int now = dab.bone->getDisplayOpacity();
    if (tap == 1) {
        if (dab.firstFadeDropped) return;
        // The even step that would bring start down by the first tap's share: from 255 with MAXNUM
        // 2 it is (255 - 127.5) / 25 = 5.1. It only decides when the floor is reached; the opacity
        // itself goes down by FIRST_FADE_STEP.
        const float drop = (float(start) - 255.0f / float(spots.MAXNUM)) / float(FADE_STEPS);
        setSpotOpacity(i, float(now) - drop <= FIRST_FADE_FLOOR ? FIRST_FADE_FLOOR : now - FIRST_FADE_STEP);
    } else {
        // Lowered by a 25th of where it started each step, and gone at the last step whatever the
        // rounding of the steps before.
        const float next = float(now) - float(start) / float(FADE_STEPS);
        // The cast cuts off the fraction: from a start of 120 each step takes 4.8, so 115.2 is
        // stored as 115 and the next 110.2 as 110.
        setSpotOpacity(i, next <= SECOND_FADE_FLOOR || step == FADE_STEPS ? 0 : static_cast<int>(next));
    }
}

void OintmentAndRed::setSpotOpacity(std::size_t i, int opacity) {
    // Clamped before the narrowing, since -5 would otherwise wrap round to 251.
    const auto value = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    if (dabs_[i].bone) dabs_[i].bone->setDisplayOpacity(value);
    // The wound gets the same value as its dab, so the sore disappears together with the ointment.
    if (stage::Bone* wound = spots.patient->getBone(spots.woundBones[i])) wound->setDisplayOpacity(value);
}

void OintmentAndRed::requestWin() {
    // The result is null both when there is no current game and when that game is not an
    // OintmentCure; no win is asked for then.
    auto* game = spots.lobby ? dynamic_cast<OintmentCure*>(spots.lobby->getCure()) : nullptr;
    if (!game) return;
    // The lambda keeps a bare pointer to the game, so the wait must not outlast it; it runs on
    // this component, which the game removes in delChildrenRes.
    after(game->ointmentWinDelay(), [game] { game->ointmentWin(); });
}
