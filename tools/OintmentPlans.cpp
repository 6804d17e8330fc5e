#include "tools/OintmentPlans.hpp"

#include <algorithm>
#include <cmath>

#include "app/config/MosquitoConfig.hpp"
#include "app/config/PrickConfig.hpp"
#include "app/treatments/Mosquito.hpp"
#include "app/treatments/Prick.hpp"
#include "engine/core/Director.hpp"
#include "tools/Steps.hpp"

namespace autoplay {
namespace {

using Kind = Step::Kind;

constexpr int DROP_FRAMES = 60;  // the tweezers' drop movement takes half a second
constexpr int SPOT_PAUSE = 24;   // after a cover no spot can be met for 0.3 s
constexpr int RUB_GAP = 6;       // frames between two taps of the rubbing
constexpr int AFTER_RUB_FRAMES = 4 * 60;

stage::Vec2 middle(const stage::Rect& box) {
    return {box.getMidX(), box.getMidY()};
}

// The tool is out and ready to be picked up (its touch comes on once it has slid in).
bool grabbable(const BonesEx& tool) {
    const auto& area = tool.getTouchNode();
    return area && area->isTouchEnabled() && isShown(tool);
}

// Where to put the finger down on a tool: the middle of its area, kept on the screen (a tool left
// low down may reach below its edge).
stage::Vec2 grabPoint(const BonesEx& tool) {
    stage::Rect box = tool.getTouchNode()->getCascadeBoundingBox();
    const stage::Size screen = stage::Director::instance().getVisibleSize();
    float x =
        std::clamp(box.getMidX(), std::min(box.getMaxX(), 10.0f), std::max(box.getMinX(), screen.width - 10));
    float y = std::clamp(box.getMidY(), std::min(box.getMaxY() - 2, 10.0f),
                         std::max(box.getMinY() + 2, screen.height - 10));
    return {x, y};
}

void tapAt(Steps& steps, stage::Vec2 point) {
    for (const Step& s : tap(point))
        steps.push_back(s);
    steps.push_back({Kind::Wait, point, {}, RUB_GAP});
}

// Spreads: the nozzle onto each spot still bare, a smear, the pause; returns the gesture.
Steps spread(const BonesEx& tube, const OintmentAndRed& ointment) {
    Steps steps{{Kind::Down, grabPoint(tube)}};
    stage::Vec2 at = steps.front().point;
    for (std::size_t i = 0; i < ointment.redHideFlag.size(); ++i) {
        if (!ointment.redHideFlag[i] || !ointment.woundAreas[i]) continue;
        stage::Vec2 finger =
            middle(ointment.woundAreas[i]->getCascadeBoundingBox()) - ointment.spots.rectPiont;
        moveAlong(steps, at, finger, CARRY_STEP);
        stage::Vec2 smear = finger + stage::Vec2(0, 28);
        moveAlong(steps, finger, smear, 10);
        steps.push_back({Kind::Wait, smear, {}, SPOT_PAUSE});
        at = smear;
    }
    steps.push_back({Kind::Up, at});
    return steps;
}

// A point of the dab's area that no still-present mosquito covers (the mosquito would take the tap).
stage::Vec2 clearPointOf(const stage::Rect& dab, const std::vector<stage::Rect>& covers) {
    for (stage::Vec2 shift :
         {stage::Vec2(0, 0), stage::Vec2(-0.3f, 0), stage::Vec2(0.3f, 0), stage::Vec2(0, -0.3f),
          stage::Vec2(0, 0.3f), stage::Vec2(-0.35f, -0.35f), stage::Vec2(0.35f, -0.35f)}) {
        stage::Vec2 p(dab.getMidX() + shift.x * dab.size.width, dab.getMidY() + shift.y * dab.size.height);
        if (std::none_of(covers.begin(), covers.end(),
                         [p](const stage::Rect& r) { return r.containsPoint(p); }))
            return p;
    }
    return middle(dab);
}

// Every tap the dabs still need, one after another.
void rub(Steps& steps, const OintmentAndRed& ointment, const std::vector<stage::Rect>& covers) {
    for (std::size_t i = 0; i < ointment.ygNum.size(); ++i) {
        if (!ointment.ygBone[i]) continue;
        stage::Vec2 p = clearPointOf(ointment.ygBone[i]->getCascadeBoundingBox(), covers);
        for (int n = ointment.ygNum[i]; n < ointment.spots.MAXNUM; ++n)
            tapAt(steps, p);
    }
}

bool rubbing(const OintmentAndRed& ointment) {
    return ointment.isRubbing() && !ointment.getWinFlag();
}

}  // namespace

Steps planPrick(Prick& game, Memory&) {
    if (game.curState == Prick::State::ci && grabbable(*game.tweezers)) {
        for (std::size_t i = 0; i < game.ciFlag.size(); ++i) {
            if (!game.ciFlag[i] || !game.thornAreas[i]) continue;
            stage::Vec2 grab = grabPoint(*game.tweezers);
            stage::Vec2 finger = middle(game.thornAreas[i]->getCascadeBoundingBox()) - prick::TIP_OFFSET;
            Steps steps{{Kind::Down, grab}};
            moveAlong(steps, grab, finger, CARRY_STEP);
            stage::Vec2 pulled = finger + stage::Vec2(40, -30);  // out and away from the patient
            moveAlong(steps, finger, pulled, 10);
            Prick* self = &game;
            steps.push_back(
                {Kind::Wait, pulled, [self] { return self->curState != Prick::State::drop; }, DROP_FRAMES});
            steps.push_back({Kind::Up, pulled});
            return steps;
        }
    }
    bool held = false;
    for (std::size_t i = 0; i < game.ciFlag.size(); ++i)
        held |= !game.ciFlag[i] && game.ciDropFlag[i];
    if (game.curState == Prick::State::drop && held && grabbable(*game.tweezers)) {
        // A thorn caught on the way and still held: pull it away.
        stage::Vec2 grab = grabPoint(*game.tweezers);
        Steps steps{{Kind::Down, grab}};
        moveAlong(steps, grab, grab + stage::Vec2(45, 0), 10);
        steps.push_back({Kind::Wait, grab + stage::Vec2(45, 0), {}, DROP_FRAMES});
        steps.push_back({Kind::Up, grab + stage::Vec2(45, 0)});
        return steps;
    }
    if (!game.ointment) return {};
    if (game.ointment->curState != OintmentAndRed::State::ca_oint && grabbable(*game.ointmentTube))
        return spread(*game.ointmentTube, *game.ointment);
    if (rubbing(*game.ointment)) {
        Steps steps;
        rub(steps, *game.ointment, {});
        return steps;
    }
    return {};
}

Steps planMosquito(Mosquito& game, Memory& memory) {
    const auto timing = static_cast<MosquitoTiming>(memory.luck % 3);
    const float W = stage::Director::instance().getVisibleSize().width;
    std::vector<std::size_t> present;
    std::vector<stage::Rect> covers;
    for (std::size_t i = 0; i < game.wenzi.size(); ++i) {
        if (!game.wenziFlag[i]) continue;
        for (const auto& area : game.wenziAreas[i])
            if (area) covers.push_back(area->getCascadeBoundingBox());
        stage::Vec2 at = game.wenzi[i]->getPosition();
        if (at.x > 40 && at.x < W - 40 && at.y > 40 && at.y < 600) present.push_back(i);
    }
    auto tapMosquitoes = [&](Steps& steps, std::size_t count) {
        for (std::size_t k = 0; k < std::min(count, present.size()); ++k)
            tapAt(steps, middle(game.wenziAreas[present[k]][1]->getCascadeBoundingBox()));
    };
    OintmentAndRed* ointment = game.ointment.get();
    if (!ointment) return {};
    const bool arrived = std::all_of(game.wenzi.begin(), game.wenzi.end(), [](const BonesEx::Ptr& m) {
        return m->getNumberOfRunningActions() == 0;
    });

    if (timing == MosquitoTiming::Before && !present.empty() && arrived) {
        Steps steps;
        tapMosquitoes(steps, present.size());
        return steps;
    }
    if (timing == MosquitoTiming::During && present.size() == 3 && arrived && !rubbing(*ointment)) {
        Steps steps;
        tapMosquitoes(steps, 2);  // two now, the last one right after the rubbing
        return steps;
    }
    if (timing == MosquitoTiming::Before && !game.getWenziOver()) return {};  // they are still coming
    if (ointment->curState != OintmentAndRed::State::ca_oint && grabbable(*game.ointmentTube))
        return spread(*game.ointmentTube, *ointment);
    if (rubbing(*ointment)) {
        Steps steps;
        rub(steps, *ointment, covers);
        if (timing == MosquitoTiming::During) {
            tapMosquitoes(steps, present.size());
        } else if (timing == MosquitoTiming::After) {
            steps.push_back({Kind::Wait, steps.back().point, {}, AFTER_RUB_FRAMES});
            tapMosquitoes(steps, present.size());
        }
        return steps;
    }
    if (ointment->getWinFlag() && !present.empty()) {  // anything left over
        Steps steps;
        tapMosquitoes(steps, present.size());
        return steps;
    }
    return {};
}

}  // namespace autoplay
