/*
 * Shows the doctor's bubble in two forms, with a question mark that goes away by itself or with
 * one ailment picture that waits for a tap. popoutTipAct records which picture is up in index,
 * touchTip turns the tap into a shake whose callback starts the treatment through the lobby, and
 * hidePopoutTip resets the bubble for the next patient. Pictures and treatment class names are
 * both looked up by patient index minus one.
 */
#include "app/characters/PeluTip.hpp"

#include "app/characters/Btn.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sprites.hpp"
#include "app/common/Touch.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/effects/HomeBtn.hpp"
#include "app/elements/Lobby.hpp"
#include "engine/actions/Actions.hpp"

namespace {

constexpr float POP_AMOUNT = 0.1f;
constexpr float PULSE_STEP = 0.2f;
constexpr stage::Vec2 BUBBLE_FROM_DOCTOR = {-80, 100};
constexpr stage::Vec2 PICTURE_IN_BUBBLE = {75, 85};

}  // namespace

PeluTip::Ptr PeluTip::create(Lobby& lobby, const stage::Node& doctor) {
    return std::make_shared<PeluTip>(lobby, doctor);
}

PeluTip::PeluTip(Lobby& lobby, const stage::Node& doctor) : lobby_(lobby) {
    // Read once, here: with the doctor at his chair, (cx − 150, cy − 120), the bubble stands at
    // (cx − 230, cy − 20) and does not follow him when he steps forward.
    stage::Vec2 place = doctor.getPosition() + BUBBLE_FROM_DOCTOR;
    bg = orv::sprite(lobby::BUBBLE, place.x, place.y);
    bg->setVisible(false);
    addChild(bg);
    quesMark = orv::sprite(lobby::QUESTION_MARK, place.x, place.y);
    quesMark->setVisible(false);
    addChild(quesMark);
    for (int i = 1; i <= lobby::PATIENT_COUNT; ++i) {
        auto& picture = tipSprite[static_cast<std::size_t>(i - 1)];
        // Placed in the bubble's own coordinates, since the picture is its child, so it pops,
        // pulses and shakes along with it.
        picture = orv::sprite(lobby::AILMENT_PICTURES[static_cast<std::size_t>(i - 1)], PICTURE_IN_BUBBLE.x,
                              PICTURE_IN_BUBBLE.y);
        picture->setVisible(false);
        bg->addChild(picture);
        orv::touchEvent1(picture.get(), [this, i](const orv::TouchEvent&) { touchTip(i); });
    }
}

void PeluTip::quesMarkShow() {
    orv::popout(bg.get(), POP_AMOUNT, 1.0f);
    orv::popout(quesMark.get(), POP_AMOUNT, 1.0f);
    // One timer on the bubble hides both nodes, so stopping the bubble's actions cancels it for
    // the question mark too.
    bg->runAction(stage::sequence({stage::delayTime(QUESTION_TIME), stage::callFunc([this] {
                                       bg->setVisible(false);
                                       quesMark->setVisible(false);
                                   })}));
}

void PeluTip::popoutTipAct(int patientIndex) {
    index = patientIndex;
    // The pulse waits for the callback of the pop, as both of them scale the bubble.
    orv::popout(bg.get(), POP_AMOUNT, 1.0f, [this] { orv::btnShowAction1(bg.get(), 1.0f, {}, PULSE_STEP); });
    orv::popout(tipSprite[static_cast<std::size_t>(index - 1)].get(), POP_AMOUNT, 1.0f);
}

// Ends the pulse before the shake begins, and turns the tapped picture off so that a second tap
// cannot start the treatment twice. The picture stays off until hidePopoutTip turns it on again.
void PeluTip::touchTip(int i) {
    bg->stopAllActions();
    tipSprite[static_cast<std::size_t>(i - 1)]->setTouchEnabled(false);
    lobby_.setTouchNode();
    orv::touchShake2(bg.get(), 1.0f, [this, i] {
        lobby_.beganDoctorCure(lobby::CURE_CLASSES[static_cast<std::size_t>(i - 1)]);
        lobby_.getHomeBtn()->setVisible(false);
        lobby_.getBtn()->setVisible(false);
    });
}

void PeluTip::hidePopoutTip() {
    // Before the first ailment has been popped index is 0, and index − 1 would fall outside the
    // array.
    if (index != 0) {
        for (auto& picture : tipSprite)
            picture->setTouchEnabled(true);
        tipSprite[static_cast<std::size_t>(index - 1)]->setVisible(false);
    }
    quesMark->setVisible(false);
    bg->setVisible(false);
    bg->stopAllActions();
}
