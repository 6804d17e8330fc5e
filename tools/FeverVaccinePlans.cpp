// How the autoplay bot cures the fever and gives the vaccination (see TreatmentPlans.hpp).
#include <utility>

#include "app/config/FeverConfig.hpp"
#include "app/treatments/Fever.hpp"
#include "app/treatments/Vaccine.hpp"
#include "tools/TreatmentPlans.hpp"

namespace autoplay {
namespace {

using Kind = Step::Kind;

// What the plans count in Memory::counts.
constexpr std::size_t THERMOMETER_TRIES = 0, JUG_TRIES = 1;   // the fever
constexpr std::size_t SYRINGE_TRIES = 0, COTTON_STROKES = 1;  // the vaccination

constexpr float SLOW_STEP = 3;   // a stroke too slow to wipe (under 6 points an event)
constexpr float BRISK_STEP = 9;  // one that wipes
// Where each tool's first try lands, from its target: let go too early on the way in, or below
// the arm.
constexpr stage::Vec2 THERMOMETER_MISS = {110, -60};
constexpr stage::Vec2 JUG_MISS = {150, 40};
constexpr stage::Vec2 SYRINGE_MISS = {-40, -100};

// The tool waits for the finger: it takes touches and lies where it lay at the last look (a tool
// still flying back has moved since).
bool resting(BonesEx& tool, Memory& memory) {
    const auto& area = tool.getTouchNode();
    if (!area || !area->isTouchEnabled() || !isShown(tool)) return false;
    stage::Vec2 seen = std::exchange(memory.toolSeen, tool.getPosition());
    return seen.distance(memory.toolSeen) < 0.5f;
}
bool resting(stage::Node& tool, Memory& memory) {
    if (!tool.isTouchEnabled() || !isShown(tool)) return false;
    stage::Vec2 seen = std::exchange(memory.toolSeen, tool.getPosition());
    return seen.distance(memory.toolSeen) < 0.5f;
}

stage::Vec2 centre(const stage::Rect& r) {
    return {r.getMidX(), r.getMidY()};
}

// Where the tool must stand for its tested rectangle (tip, where the tool stands now) to be centred
// on the target; while dragged, a tool stands at the finger.
stage::Vec2 dropFor(stage::Vec2 toolAt, const stage::Rect& tip, stage::Vec2 target) {
    return toolAt + (target - centre(tip));
}

// The first try of each tool lands beside the target.
stage::Vec2 firstMisses(int& tries, stage::Vec2 target, stage::Vec2 miss) {
    return tries++ == 0 ? target + miss : target;
}

Steps smooth(Fever& game) {
    // Left side: a stroke from its outer edge inwards; right side: from the outside leftwards.
    stage::Rect left = game.leftArea->getCascadeBoundingBox(),
                right = game.rightArea->getCascadeBoundingBox();
    Steps steps;
    if (!game.leftSmoothed) {
        stage::Vec2 from(left.getMinX() - 20, left.getMidY()), to(left.getMaxX() - 5, left.getMidY());
        steps.push_back({Kind::Down, from});
        moveAlong(steps, from, to, CARRY_STEP / 3);
        steps.push_back({Kind::Up, to});
    }
    if (!game.rightSmoothed) {
        stage::Vec2 from(right.getMaxX() + 20, right.getMidY()), to(right.getMinX() + 5, right.getMidY());
        steps.push_back({Kind::Down, from});
        moveAlong(steps, from, to, CARRY_STEP / 3);
        steps.push_back({Kind::Up, to});
    }
    return steps;
}

}  // namespace

Steps planFever(Fever& game, Memory& memory) {
    if (!game.thermometerPlaced) {
        if (!resting(*game.thermometer, memory)) return {};
        stage::Vec2 at = game.thermometer->getPosition();
        stage::Vec2 to = dropFor(at, game.thermometerTip(), centre(game.mouthArea->getBoundingBox()));
        return carryTo(ownCentre(*game.thermometer->getTouchNode()),
                       firstMisses(memory.counts[THERMOMETER_TRIES], to, THERMOMETER_MISS));
    }
    if (!game.cupFilled) {
        if (!resting(*game.waterJug, memory)) return {};
        stage::Vec2 target = centre(game.cupArea->getCascadeBoundingBox());
        return carryTo(ownCentre(*game.waterJug->getTouchNode()),
                       firstMisses(memory.counts[JUG_TRIES], target, JUG_MISS));
    }
    const stage::Vec2 forehead = game.foreheadLine->getPosition();
    const bool patch = (memory.luck & PATCH_CHOICE) != 0;
    if (patch && game.heatSink) {
        if (game.leftArea) return game.winFlag ? Steps{} : smooth(game);
        if (game.foreheadOccupied || !resting(*game.heatSink, memory)) return {};
        return carryTo(ownCentre(*game.heatSink->getTouchNode()), forehead);
    }
    if (!patch && game.towel) {
        if (!resting(*game.towel, memory)) return {};
        stage::Vec2 grab = ownCentre(*game.towel);
        // A hot towel comes off to the side; a fresh one goes on the forehead.
        if (game.redFlag) return carryTo(grab, grab + stage::Vec2(180, -120));
        if (game.foreheadOccupied) return {};
        return carryTo(grab, forehead);
    }
    return {};
}

Steps planVaccine(Vaccine& game, Memory& memory) {
    if (!game.cuttonFlag) {
        if (!resting(*game.cutton, memory)) return {};
        // The tip goes from beside the spot across it; the first stroke, by chance, too slowly.
        stage::Vec2 at = game.cutton->getPosition();
        stage::Vec2 spot = centre(game.cuttonArea->getBoundingBox());
        stage::Vec2 from = dropFor(at, game.cottonTip(), spot + stage::Vec2(80, 0));
        stage::Vec2 to = dropFor(at, game.cottonTip(), spot - stage::Vec2(80, 0));
        bool slow = memory.counts[COTTON_STROKES]++ == 0 && (memory.luck & SLOW_STROKE_CHOICE) != 0;
        // While dragged, the cotton stands at the finger.
        stage::Vec2 grab = ownCentre(*game.cutton);
        Steps steps{{Kind::Down, grab}};
        moveAlong(steps, grab, from, TRAVEL_STEP);
        moveAlong(steps, from, to, slow ? SLOW_STEP : BRISK_STEP);
        steps.push_back({Kind::Up, to});
        return steps;
    }
    if (game.needle->isVisible() && game.needleArea->isVisible() && !game.needleArea->isTouchEnabled()) {
        if (!resting(*game.needle, memory)) return {};
        stage::Vec2 at = game.needle->getPosition();
        stage::Vec2 to = dropFor(at, game.needleTip(), centre(game.cuttonArea->getBoundingBox()));
        return carryTo(ownCentre(*game.needle->getTouchNode()),
                       firstMisses(memory.counts[SYRINGE_TRIES], to, SYRINGE_MISS));
    }
    for (const auto& area : {game.needleArea, game.needleArea2})
        if (area->isTouchEnabled() && isShown(*area)) return tap(ownCentre(*area));
    return {};
}

}  // namespace autoplay
