// Ribbon: the confetti shower of a celebration. Each call of genRibbon_ scatters one batch of paper
// strips or stars (the ribbon's configuration row) over a rectangle; every piece spins, drifts,
// falls and fades out exactly when its fall ends, then removes itself.
//
// The ribbon has no timer of its own: the caller decides when batches come. Pieces are children of
// the ribbon and carry their own actions, so stopping the ribbon's actions or hiding it leaves them
// falling (hidden with it) until they remove themselves.
#pragma once

#include <memory>

#include "app/common/SpriteWrapper.hpp"
#include "app/config/RibbonConfig.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/core/Node.hpp"

class Ribbon : public stage::Node {
  public:
    using Ptr = std::shared_ptr<Ribbon>;

    // row: RIBBON_STRIPS (1) or RIBBON_STARS (2). rect: where pieces start, in the ribbon's own
    // coordinates. density: pieces per placement cell (fractions allowed). fallDistance: mean fall
    // in points; fallSpeed: mean speed in points per second, which must stay above half the row's
    // speed range so that every piece falls.
    static Ptr create(int row, stage::Rect rect, double density, float fallDistance, float fallSpeed);
    Ribbon(int row, stage::Rect rect, double density, float fallDistance, float fallSpeed);

    // One batch: a piece per whole number up to cells across × cells down × density.
    void genRibbon_();
    // One piece, added to the ribbon; returns it.
    orv::SpriteWrapper::Ptr genRibbon();
    // A random point of rect, in steps of 0.01.
    stage::Vec2 genPos() const;
    // Sets a piece's scale, turn, spin, fall and fade-out.
    void doAction(stage::Node& piece) const;

    const RibbonConfig& config;
    stage::Rect rect;
    double density;
    float fallDistance;
    float fallSpeed;
};
