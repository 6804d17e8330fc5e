// PeluTip: the doctor's diagnosis bubble. It pops up with a question mark while Pelu asks what is
// wrong, and later with the picture of the patient's ailment, pulsing until the child taps it; the
// tap shakes the bubble and starts that ailment's treatment in its lobby.
//
// The bubble and the question mark are children of this node, the seven ailment pictures children
// of the bubble. All of the bubble's steps (pop, pulse, shake, the question mark's hiding) run on
// the bubble, so hidePopoutTip, which stops them, also keeps a shake still under way from starting a
// treatment.
#pragma once

#include <array>
#include <memory>

#include "app/common/SpriteWrapper.hpp"
#include "app/config/LobbyConfig.hpp"
#include "engine/core/Node.hpp"

class Lobby;

class PeluTip : public stage::Node {
  public:
    using Ptr = std::shared_ptr<PeluTip>;
    static constexpr float QUESTION_TIME = 3;  // the question mark shows this long

    // The bubble stands at the doctor's position as it is now (his chair) + (−80, 100); all hidden.
    static Ptr create(Lobby& lobby, const stage::Node& doctor);
    PeluTip(Lobby& lobby, const stage::Node& doctor);

    // Pops the bubble with the ailment picture of patient index, then pulses the bubble.
    void popoutTipAct(int index);
    // Pops the bubble and the question mark; both hide 3 s later.
    void quesMarkShow();
    // Hides everything, stops the bubble, and makes every picture tappable again.
    void hidePopoutTip();

    orv::SpriteWrapper::Ptr bg;
    orv::SpriteWrapper::Ptr quesMark;
    std::array<orv::SpriteWrapper::Ptr, lobby::PATIENT_COUNT> tipSprite;
    // The patient index whose picture was popped last; 0 before the first.
    int index = 0;

  private:
    void touchTip(int index);

    Lobby& lobby_;
};
