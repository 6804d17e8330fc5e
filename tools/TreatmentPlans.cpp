#include "tools/TreatmentPlans.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "app/config/EyeConfig.hpp"
#include "app/treatments/BumpHead.hpp"
#include "app/treatments/Eye.hpp"
#include "app/treatments/Trip.hpp"
#include "engine/core/Node.hpp"

namespace autoplay {
namespace {

using Kind = Step::Kind;

// What the plans count in Memory::counts.
constexpr std::size_t COTTON_WIPES = 0, DISINFECTANT_WIPES = 1, PLASTER_TRIES = 2;  // the knee
constexpr std::size_t DROPS_MISSED = 0;                                             // the eyes
constexpr std::size_t ICE_BAG_TRIES = 0;                                            // the head

// The current game of this kind, if the one the bot started with still runs.
template <class Game>
Game* still(const std::weak_ptr<stage::Node>& game) {
    auto node = game.lock();
    auto* typed = dynamic_cast<Game*>(node.get());
    return typed && typed->bg ? typed : nullptr;
}

// --- the scraped knee --------------------------------------------------------------------------

bool ready(const Eraser* eraser) {
    return eraser && !eraser->isComplete() && eraser->cottonBud->getParent() && isShown(*eraser->cottonBud) &&
           eraser->cottonBud->isTouchEnabled() && isShown(*eraser->rtex);
}

// Rubs where the picture still shows, row by row. The brush sits at a fixed offset from the finger
// (what a child learns after the first stroke). A first stroke is quick and leaves gaps.
Steps wipe(const Eraser& eraser, int attempt) {
    const stage::Image& image = eraser.rtex->getImage();
    const int w = image.getWidth(), h = image.getHeight();
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.data()[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    stage::Vec2 grab = ownCentre(*eraser.cottonBud);
    if (maxX < 0) return tap(grab);  // nothing shows any more: a tap runs the test

    stage::Vec2 origin = eraser.rtex->convertToWorldSpace({0, 0});
    float x0 = origin.x + float(minX), x1 = origin.x + float(maxX + 1);
    float y0 = origin.y + float(h - 1 - maxY), y1 = origin.y + float(h - minY);
    const stage::Rect& brush = eraser.config.eraserRect;
    stage::Vec2 offset(brush.getMinX() - float(w) / 2, brush.getMinY() - float(h) / 2);
    float bw = brush.size.width, bh = brush.size.height;
    auto span = [](float lo, float hi) {
        return hi < lo ? std::pair((lo + hi) / 2, (lo + hi) / 2) : std::pair(lo, hi);
    };
    auto [fx0, fx1] = span(x0 - offset.x, x1 - offset.x - bw);
    auto [fy0, fy1] = span(y0 - offset.y, y1 - offset.y - bh);
    float rowStep = bh * 0.7f;
    float moveStep = attempt == 0 ? bw * 1.6f : bw * 0.5f;

    Steps steps{{Kind::Down, grab}};
    stage::Vec2 at = grab;
    bool rightward = true;
    for (float fy = fy0;; fy += rowStep) {
        fy = std::min(fy, fy1);
        stage::Vec2 start(rightward ? fx0 : fx1, fy), end(rightward ? fx1 : fx0, fy);
        moveAlong(steps, at, start, TRAVEL_STEP);
        moveAlong(steps, start, end, moveStep);
        at = end;
        rightward = !rightward;
        if (fy >= fy1) break;
    }
    steps.push_back({Kind::Wait, at, {}, 2});
    steps.push_back({Kind::Up, at});
    return steps;
}

Steps stickPlaster(Trip& game, Memory& memory) {
    for (const auto& plaster : game.woundplast) {
        // Lying in its slot (a returning plaster is still turned).
        if (!isShown(*plaster) || !plaster->isTouchEnabled() || plaster->getRotation() != 0) continue;
        stage::Vec2 target = game.dottedLine->convertToWorldSpaceAR({0, 0});
        if (memory.counts[PLASTER_TRIES]++ == 0) target = target + stage::Vec2(-130, 60);  // beside the wound
        return carryTo(ownCentre(*plaster), target);
    }
    return {};
}

// --- the sore eyes -------------------------------------------------------------------------------

bool eyeClear(const Eye& game, const std::array<const char*, 2>& bones) {
    for (const char* name : bones)
        if (const stage::Bone* bone = game.animal->getBone(name); bone && bone->getDisplayOpacity() > 0)
            return false;
    return true;
}

// Where to hold the bottle so its drops fall through the area.
stage::Vec2 above(const stage::Node& area, float height) {
    stage::Rect box = area.getOwnWorldBox();
    return {box.getMidX(), box.getMaxY() + height};
}

}  // namespace

Steps planTrip(Trip& game, Memory& memory) {
    if (ready(game.cotton.get())) return wipe(*game.cotton, memory.counts[COTTON_WIPES]++);
    if (ready(game.disinfect.get())) return wipe(*game.disinfect, memory.counts[DISINFECTANT_WIPES]++);
    if (!game.winFlag && game.dottedLine) return stickPlaster(game, memory);
    return {};
}

Steps planEye(Eye& game, Memory& memory) {
    if (game.happyFlag || !game.eyedrops || !isShown(*game.eyedrops)) return {};
    const auto& area = game.eyedrops->getTouchNode();
    if (!area || !area->isTouchEnabled()) return {};
    constexpr float HOLD_HEIGHT = 140;  // above an eye; the drops start 80 below the bottle
    constexpr int DROP_FRAMES = 80;     // a little longer than a drop takes to come
    constexpr int EYE_FRAMES = 6 * 60;  // long enough for three drops and their fall

    std::weak_ptr<stage::Node> self = game.getSharedPtr();
    Steps steps{{Kind::Down, ownCentre(*area)}};
    stage::Vec2 at = steps.front().point;
    auto holdAt = [&](stage::Vec2 spot, std::function<bool()> until, int frames) {
        moveAlong(steps, at, spot, CARRY_STEP);
        at = spot;
        steps.push_back({Kind::Wait, spot, std::move(until), frames});
    };
    if (memory.counts[DROPS_MISSED] == 0) {
        // The first drop falls between the eyes.
        memory.counts[DROPS_MISSED] = 1;
        stage::Rect left = game.leftEyeArea->getOwnWorldBox(), right = game.rightEyeArea->getOwnWorldBox();
        holdAt({(left.getMaxX() + right.getMinX()) / 2, left.getMaxY() + HOLD_HEIGHT}, {}, DROP_FRAMES);
    }
    auto cleared = [self](const std::array<const char*, 2>& bones) {
        return [self, bones] {
            Eye* eye = still<Eye>(self);
            return !eye || eye->happyFlag || eyeClear(*eye, bones);
        };
    };
    if (!eyeClear(game, eye::LEFT_EYE_BONES))
        holdAt(above(*game.leftEyeArea, HOLD_HEIGHT), cleared(eye::LEFT_EYE_BONES), EYE_FRAMES);
    if (!eyeClear(game, eye::RIGHT_EYE_BONES))
        holdAt(above(*game.rightEyeArea, HOLD_HEIGHT), cleared(eye::RIGHT_EYE_BONES), EYE_FRAMES);
    steps.push_back({Kind::Up, at});
    return steps;
}

Steps planBumpHead(BumpHead& game, Memory& memory) {
    if (!game.collideFlag) {
        const auto& area = game.iceBag->getTouchNode();
        if (!area || !area->isTouchEnabled() || !isShown(*game.iceBag)) return {};
        // Where it lay when the child last looked: a bag still flying back has moved since.
        stage::Vec2 seen = std::exchange(memory.toolSeen, game.iceBag->getPosition());
        if (seen.distance(memory.toolSeen) > 0.5f) return {};
        stage::Vec2 target = game.dotteLine->convertToWorldSpaceAR({0, 0});
        if (memory.counts[ICE_BAG_TRIES]++ == 0)
            target = game.patientPosition() + stage::Vec2(0, 130);  // on its tummy
        return carryTo(ownCentre(*area), target);
    }
    if (game.headIceBag && game.headIceBag->isTouchEnabled() && isShown(*game.headIceBag))
        return tap(ownCentre(*game.headIceBag));
    return {};
}

}  // namespace autoplay
