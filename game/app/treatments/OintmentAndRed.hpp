// OintmentAndRed: the ointment step of the thorn and the mosquito treatments. The game brings the
// tube in and forwards every move of its drag here. Spreading: when the nozzle passes over a sore
// spot and then smears on 20 points, a dab of ointment shows on it; spots are covered one at a time.
// When every spot has its dab the tube fades away and the rubbing starts: each dab takes MAXNUM taps,
// the first fading dab and spot to about half, the second away. After the last tap the component asks
// the current treatment (the lobby's getCure, an OintmentCure) for its win.
//
// An invisible node the game adds to its treatment node. It owns no pictures: it works on the
// patient's spot and dab bones and on the game's tube. Its delayed steps (the pause after a cover,
// the tube's fade, the fades of the dabs, the hint's start, the win request) run on the component,
// so removing it cancels them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/common/Touch.hpp"
#include "app/effects/HandTip.hpp"
#include "app/elements/BonesEx.hpp"
#include "engine/actions/Action.hpp"
#include "engine/core/Node.hpp"

class Lobby;

class OintmentAndRed : public stage::Node {
  public:
    using Ptr = std::shared_ptr<OintmentAndRed>;
    enum class State { ointment, show_oint, ca_oint };

    // What the game hands over. The lists have one entry per spot, in the same order: entry i of
    // each speaks of the same place on the patient.
    struct Spots {
        Lobby* lobby = nullptr;        // whose current game the win is asked of
        stage::Node* layer = nullptr;  // the patient layer; parent of the hint finger
        BonesEx* patient = nullptr;
        BonesEx* tube = nullptr;
        std::vector<std::string> woundBones;
        std::vector<std::string> dabBones;  // dab i covers wound i
        std::vector<stage::Vec2> handTipPos;
        stage::Vec2 rectPiont;  // from the finger to the nozzle
        int MAXNUM = 2;
    };

    static Ptr create(Spots spots);
    explicit OintmentAndRed(Spots spots);

    // A move of the tube's drag (the tube is already at the finger).
    void ointmentMove(const orv::TouchEvent& event);
    bool getWinFlag() const { return winFlag; }
    // The dabs take taps.
    bool isRubbing() const { return rubbing_; }
    // Starts the rubbing: every dab shows and takes taps; the hint starts 1 s later.
    void wipeOintment();
    // A touch on dab i during the rubbing; answers whether it is claimed.
    bool ointmentTouch(std::size_t i, const orv::TouchEvent& event);

    Spots spots;
    std::vector<bool> redFlag;      // the nozzle has not yet met spot i
    std::vector<bool> redHideFlag;  // spot i's dab is not yet shown
    std::vector<int> ygNum;         // taps on dab i
    std::vector<BonesExTouchArea::Ptr> woundAreas;
    std::vector<BonesExTouchArea::Ptr> ygBone;  // the dab areas
    State curState = State::ointment;
    stage::Vec2 meetingPoint;
    bool winFlag = false;
    HandTip::Ptr handTip;
    std::shared_ptr<stage::Action> handTipStart;

  private:
    struct Dab {
        stage::Bone* bone = nullptr;
        std::shared_ptr<stage::Action> firstFade;
        bool firstFadeDropped = false;
    };

    std::shared_ptr<stage::Action> after(float seconds, std::function<void()> call);
    void showDab(std::size_t i);
    void fadeStep(std::size_t i, int tap, int step, int start);
    void setSpotOpacity(std::size_t i, int opacity);
    void requestWin();

    std::vector<Dab> dabs_;
    bool rubbing_ = false;
};
