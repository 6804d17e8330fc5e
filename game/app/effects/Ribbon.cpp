/*
 * Scatters paper pieces over a rectangle and leaves each to its own actions. genRibbon_ turns area
 * and density into a count, genRibbon makes one piece at a point from genPos, and doAction draws
 * its spin, fall, drift and fade. Random values are drawn as whole numbers and divided back, which
 * sets their step size.
 */
#include "app/effects/Ribbon.hpp"

#include <algorithm>
#include <cmath>

#include "app/common/Random.hpp"
#include "app/common/Sprites.hpp"
#include "engine/actions/Containers.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/IntervalActions.hpp"
#include "engine/actions/MoveActions.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

// A whole-number draw over a range given in tenths or hundredths of the row's values.
int drawScaled(float lo, float hi, float factor) {
    // Rounding instead of truncating keeps a product that lands just below a whole number from
    // losing a step.
    return orv::random(static_cast<int>(std::lround(lo * factor)),
                       static_cast<int>(std::lround(hi * factor)));
}

}  // namespace

Ribbon::Ptr Ribbon::create(int row, stage::Rect rect, double density, float fallDistance, float fallSpeed) {
    return std::make_shared<Ribbon>(row, rect, density, fallDistance, fallSpeed);
}

Ribbon::Ribbon(int row, stage::Rect r, double d, float distance, float speed)
    : config(getWidget_RibbonConfig(row)), rect(r), density(d), fallDistance(distance), fallSpeed(speed) {
    // The speed draw reaches half of speed_variance either way, so a speed of 100 with a variance
    // of 60 gives 70 to 130. A slowest speed of 0 would break the division that yields the
    // duration.
    STAGE_ASSERT(fallSpeed - config.speed_variance / 2 > 0,
                 "Ribbon: a fall speed of " + std::to_string(fallSpeed) + " lets some pieces stand still");
}

void Ribbon::genRibbon_() {
    // The half point lets a rectangle slightly short of a whole cell count still fill it: width
    // 599.6 over cells of 30 gives 20 columns, not 19.
    const double cols = std::floor((rect.size.width + 0.5) / config.placeSize.width);
    const double rows = std::floor((rect.size.height + 0.5) / config.placeSize.height);
    // 20 × 6 × 0.6 must give 72, not 71.99999…
    const auto count = static_cast<long>(std::floor(cols * rows * density + 1e-9));
    for (long i = 1; i <= count; ++i)
        genRibbon();
}

orv::SpriteWrapper::Ptr Ribbon::genRibbon() {
    int pick = orv::random(1, static_cast<int>(config.pathTbl.size()));
    auto piece = orv::sprite(config.pathTbl[static_cast<std::size_t>(pick - 1)]);
    addChild(piece);
    piece->setPosition(genPos());
    doAction(*piece);
    return piece;
}

stage::Vec2 Ribbon::genPos() const {
    float x = static_cast<float>(drawScaled(rect.getMinX(), rect.getMaxX(), 100)) / 100;
    float y = static_cast<float>(drawScaled(rect.getMinY(), rect.getMaxY(), 100)) / 100;
    return {x, y};
}

void Ribbon::doAction(stage::Node& piece) const {
    piece.setScale(config.scale);
    piece.setRotation(static_cast<float>(orv::random(100, 36000)) / 100);

    // Seconds per 90 degrees, so a draw of 0.5 makes a full turn in 2 seconds.
    float quarterTurn = static_cast<float>(drawScaled(config.rotateTime[0], config.rotateTime[1], 10)) / 10;
    piece.runAction(stage::repeatForever(stage::rotateBy(quarterTurn, 90)));

    // Five times the variance, drawn both ways and divided by 10, is half the variance in steps of
    // 0.1: a variance of 40 shifts the fall by -20.0 to 20.0.
    float distance =
        fallDistance +
        static_cast<float>(drawScaled(-5 * config.offY_variance, 5 * config.offY_variance, 1)) / 10;
    float speed =
        fallSpeed +
        static_cast<float>(drawScaled(-5 * config.speed_variance, 5 * config.speed_variance, 1)) / 10;
    float duration = distance / speed;
    float drift = static_cast<float>(drawScaled(-5 * config.offX_variance, 5 * config.offX_variance, 1)) / 10;
    piece.runAction(stage::moveBy(duration, {drift, -distance}));

    // The fade ends together with the fall, and the piece goes with it.
    float fade = std::min(static_cast<float>(orv::random(1, 5)) / 10, duration);
    piece.runAction(
        stage::sequence({stage::delayTime(duration - fade), stage::fadeOut(fade), stage::removeSelf()}));
}
