/*
 * Runs the knee treatment as a chain of callbacks in which each phase starts the next. Both
 * erasers are built at the start, but the cotton bud is handed out first; its completion callback
 * brings the disinfectant, whose own callback slides in the tray and, after a delay, the plasters.
 * While the bud is dragged, its tip is tested against fixed debris rectangles. The plasters share
 * one drag handler and one outline, with flags per plaster telling which are held, flying back or
 * stuck.
 */
#include "app/treatments/Trip.hpp"

#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/TripConfig.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"

using namespace trip;

namespace {

// The texture offset in the row is relative to the leg, so it is turned into a stage position
// here; the other values pass through unchanged.
EraserConfig eraserConfig(const EraserRow& row) {
    return {row.eraserSkin,  row.eraserSprite, row.skinScale,
            row.spriteScale, row.eraserRect,   Trip::legPosition() + row.rTextureOffset};
}

orv::SpriteWrapper::Ptr placedSprite(stage::Node& layer, const char* picture, stage::Vec2 at, float scale,
                                     int z) {
    auto sprite = orv::sprite(picture, at.x, at.y);
    sprite->setScale(scale);
    layer.addChild(sprite, z);
    return sprite;
}

}  // namespace

Trip::Trip(Lobby& lobby, int patientIndex, IllnessAnimal*) : DemoBase(lobby, patientIndex) {
    createSprite();
    after(PRESENT_DELAY, [this] {
        disinfect->showRenderTexture();
        cotton->ShowEraserSkin();
        orv::playSoundFile(COTTON_PROMPT);
    });
}

stage::Vec2 Trip::legPosition() {
    return stage::Vec2(cx(), cy()) + LEG_OFFSET;
}

void Trip::createSprite() {
    const stage::Vec2 L = legPosition();
    leg = placedSprite(*node, LEG, L, LEG_SCALE, 0);
    water = placedSprite(*node, WATER, L + WATER_OFFSET, WATER_SCALE, 0);
    wound = placedSprite(*node, WOUND, L + WOUND_OFFSET, 1, WOUND_Z);
    // Created in this order so the bloodstain lies over the second overlay.
    disinfect = Eraser::create(node.get(), eraserConfig(DISINFECT), [this] { disinfectOver(); });
    // The last callback hands over the bud on which rectCotton puts the tip area; until it has
    // run, collide has no area and returns early.
    cotton = Eraser::create(
        node.get(), eraserConfig(COTTON), [this] { cottonOver(); },
        [this](const orv::TouchEvent& event) { collide(event); },
        [this](orv::SpriteWrapper* bud) { rectCotton(bud); });

    // Row i of debrisConfig fills pieces[i], so the rows must follow this order and there may be
    // at most four of them, the size of the arrays.
    std::array<orv::SpriteWrapper::Ptr*, 4> pieces = {&bigStone, &minStone, &bigTree, &minTree};
    for (std::size_t i = 0; i < debrisConfig.size(); ++i) {
        const DebrisRow& row = debrisConfig[i];
        auto piece = placedSprite(*node, row.picture, L + row.offset, row.scale, 0);
        *pieces[i] = piece;
        // debris holds bare pointers; the shared pointers assigned just above keep the pieces
        // alive.
        debris[i] = piece.get();
        // From the picture's own size: the node scale (the big twig's 0.9) plays no part.
        stage::Size size = piece->getContentSize();
        stage::Vec2 corner = piece->getPosition() - stage::Vec2(size.width / 2, size.height / 2);
        // For a 100 by 60 picture at (400, 300) the corner is (350, 270); with dx 10, dy 5 and k
        // 0.5 the rectangle is (360, 275) with size 50 by 30. It is computed once and does not
        // follow the piece when it falls.
        debrisRects[i] = {corner.x + row.dx, corner.y + row.dy, size.width * row.k, size.height * row.k};
    }
}

// --- phase 1: the cotton bud and the debris ----------------------------------------------------

void Trip::rectCotton(orv::SpriteWrapper* bud) {
    // As a child of the bud, the area follows its position, rotation and scale without further
    // code.
    area = stage::Node::create();
    area->setContentSize(TIP_AREA_SIZE);
    area->setPosition(TIP_POINT);
    bud->addChild(area, TIP_AREA_Z);
}

// Takes the area's origin in world space and adds a fixed shift and size, so the bud's scale moves
// the corner but does not change the rectangle's size. The debris rectangles are in the
// coordinates of node, so the two match only while node's space coincides with world space.
stage::Rect Trip::tipRect() const {
    stage::Vec2 corner = area->convertToWorldSpace({0, 0}) + TIP_SHIFT;
    return {corner, TIP_SIZE};
}

void Trip::collide(const orv::TouchEvent& event) {
    if (!area) return;
    // The bud has not moved yet for this event: the tip is where the previous move left it.
    stage::Rect tip = tipRect();
    for (std::size_t i = 0; i < debris.size(); ++i)
        if (debris[i]->getTag() != DROPPED_TAG && tip.intersectsRect(debrisRects[i]))
            isDrop(event, debris[i]);
}

void Trip::isDrop(const orv::TouchEvent& event, stage::Node* piece) {
    // The tag is set before the actions start, so the next move event skips this piece and cannot
    // start a second fall.
    piece->setTag(DROPPED_TAG);
    // Only a move to the right pushes right. From prevX 200 to x 204 the push is positive; to x
    // 196, or straight up at x 200, it is negative.
    float push = event.x > event.prevX ? DEBRIS_PUSH : -DEBRIS_PUSH;
    stage::Vec2 at = piece->getPosition();
    // The fall ends at an absolute point built from the position before the push, so at.x + push
    // keeps the piece in the column the push brought it to, and the fall is vertical.
    piece->runAction(stage::sequence({
        stage::moveBy(DEBRIS_PUSH_TIME, {push, 0}),
        stage::callFunc([] { orv::playSoundFile(FALL_SOUND); }),
        stage::moveTo(DEBRIS_FALL_TIME, {at.x + push, DEBRIS_FALL_Y}),
    }));
}

void Trip::cottonOver() {
    showParticle(treatment::CELEBRATION_PARTICLE_2, legPosition() + PARTICLE_OFFSET, COTTON_PARTICLE_SCALE,
                 treatment::PARTICLE_SOUND_1);
    cotton->delEraserSkin();
    after(DISINFECT_DELAY, [this] {
        disinfect->ShowEraserSkin();
        orv::playSoundFile(DISINFECT_PROMPT);
    });
}

// --- phase 2: the disinfectant -------------------------------------------------------------------

void Trip::disinfectOver() {
    showParticle(treatment::CELEBRATION_PARTICLE_1, legPosition() + PARTICLE_OFFSET, DISINFECT_PARTICLE_SCALE,
                 treatment::PARTICLE_SOUND_2);
    orv::playSoundFile(DISINFECT_SOUND);
    disinfect->delEraserSkin();

    const float W = CONFIG_SCREEN_WIDTH;
    tray = orv::sprite(TRAY);
    tray->setScale(TRAY_SCALE);
    float width = tray->getContentSize().width;
    tray->setPosition(W + width, cy() + treatment::TOOL_READY_Y);
    node->addChild(tray, 0);
    // This is the end of the slide, not the tray's present place. With W 960, width 200, scale 0.5
    // and margin 20, x is 880. The plasters are laid out from this same value, so their slots do
    // not depend on how far the slide has come.
    stage::Vec2 trayPosition(W - width * TRAY_SCALE + TRAY_READY_MARGIN, cy() + treatment::TOOL_READY_Y);
    tray->runAction(stage::moveTo(TRAY_SLIDE_TIME, trayPosition));
    // The id is kept so that picking up a plaster can cut the prompt short.
    plateSound = orv::playSoundFile(PLASTER_PROMPT);
    after(PLASTERS_DELAY, [this, trayPosition] { showPlasters(trayPosition); });
}

// --- phase 3: the plaster ----------------------------------------------------------------------

void Trip::showPlasters(stage::Vec2 trayPosition) {
    for (const PlasterRow& row : woundplastConfig) {
        auto plaster = placedSprite(*node, row.picture, trayPosition + row.offset, PLASTER_SCALE, PLASTER_Z);
        orv::btnShowAction1(plaster.get(), PLASTER_SCALE, std::nullopt, PLASTER_PULSE_STEP);
        woundplast.push_back(plaster);
    }
    // These lists and the outline must be ready before the touch handlers are attached below,
    // because touchPlate indexes the lists and uses the outline without checking.
    plasterHeld_.assign(woundplast.size(), false);
    plasterFlying_.assign(woundplast.size(), false);
    plasterTaken_.assign(woundplast.size(), false);
    dottedLine = placedSprite(*node, DOTTED_LINE, wound->getPosition(), OUTLINE_SCALE, 0);
    dottedLine->setRotation(OUTLINE_ROTATION);
    dottedLine->setVisible(false);
    dottedLine->setOpacity(0);
    for (std::size_t i = 0; i < woundplast.size(); ++i) {
        stage::Vec2 slot = trayPosition + woundplastConfig[i].offset;
        orv::touchEvent2(woundplast[i].get(), [this, i, slot](const orv::TouchEvent& event) {
            return touchPlate(i, slot, event);
        });
    }
}

// Serves each plaster through a began, moved and ended cycle. A release inside the free outline
// sticks the plaster and wins; one elsewhere sends it back to its slot.
bool Trip::touchPlate(std::size_t i, stage::Vec2 slot, const orv::TouchEvent& event) {
    stage::Node& plaster = *woundplast[i];
    if (event.name == "began") {
        if (winFlag) return false;
        stage::AudioEngine::shared().stopEffect(plateSound);
        plaster.setScale(DRAGGED_PLASTER_SCALE);
        plaster.setLocalZOrder(DRAGGED_PLASTER_Z);
        // Stops the pulse, or the flight home if the plaster is caught on its way, so neither goes
        // on changing its scale or position under the finger.
        plaster.stopAllActions();
        plaster.runAction(stage::rotateTo(PLASTER_TURN_TIME, OUTLINE_ROTATION));
        plasterHeld_[i] = true;
        // Stopping the flight also drops the callback at its end that would have cleared this
        // flag, so it is cleared by hand.
        plasterFlying_[i] = false;
        // A fade-out still running from the last release would hide the outline under this fade-in.
        dottedLine->stopAllActions();
        orv::fadeIn2(dottedLine.get(), OUTLINE_FADE_TIME);
    } else if (event.name == "moved") {
        plaster.setPosition(event.x, event.y);
    } else if (event.name == "ended") {
        plasterHeld_[i] = false;
        stage::Vec2 release(event.x, event.y);
        // In the outline's own space its rotated, scaled rectangle is simply (0, 0)–(size).
        stage::Size size = dottedLine->getContentSize();
        // The first condition lets a single plaster win, even when two are dragged at once by two
        // fingers.
        bool hit =
            !dottedLineTaken &&
            stage::Rect(0, 0, size.width, size.height).containsPoint(dottedLine->convertToNodeSpace(release));
        dottedLine->stopAllActions();
        std::function<void()> afterFade;
        if (hit) {
            plasterTaken_[i] = true;
            dottedLineTaken = true;
            dottedLine->setVisible(false);
            plaster.setTouchEnabled(false);
            plaster.runAction(stage::moveTo(PLASTER_STICK_TIME, dottedLine->getPosition()));
            // The unused plasters and the tray are hidden only when the fade ends. The outline
            // itself is already invisible by then, so on a hit the fade acts as the delay.
            afterFade = [this, i] {
                tray->setVisible(false);
                for (std::size_t j = 0; j < woundplast.size(); ++j)
                    if (j != i) woundplast[j]->setVisible(false);
            };
        }
        orv::fadeOut2(dottedLine.get(), OUTLINE_FADE_TIME, afterFade);
        if (!hit) {
            // Dividing by a fixed speed makes the flight equally fast from everywhere: a release
            // 300 points away takes three times as long as one 100 away.
            float time = release.distance(slot) / PLASTER_RETURN_SPEED;
            plaster.setLocalZOrder(PLASTER_Z);
            plasterFlying_[i] = true;
            plaster.runAction(stage::sequence({
                stage::spawn({stage::moveTo(time, slot), stage::scaleTo(time, PLASTER_SCALE),
                              stage::rotateTo(time, 0)}),
                stage::callFunc([this, i] {
                    // The flag must go down first, or pulsePlasters would pass over the plaster
                    // that has just landed.
                    plasterFlying_[i] = false;
                    pulsePlasters();
                }),
            }));
        } else {
            winFlag = true;
            showParticle(treatment::CELEBRATION_PARTICLE_2, legPosition() + PARTICLE_OFFSET,
                         PLASTER_PARTICLE_SCALE, treatment::PARTICLE_SOUND_1);
            showWin();
        }
    } else {
        plasterHeld_[i] = false;
    }
    return true;
}

void Trip::pulsePlasters() {
    // A plaster in the finger, on its way back (it pulses when it lands) or on the wound is left
    // alone; restarting those would strand a returning plaster mid-flight.
    for (std::size_t j = 0; j < woundplast.size(); ++j) {
        if (plasterHeld_[j] || plasterFlying_[j] || plasterTaken_[j]) continue;
        // The running pulse is removed before a new one starts, so that two do not work on the
        // same scale.
        woundplast[j]->stopAllActions();
        orv::btnShowAction1(woundplast[j].get(), PLASTER_SCALE, std::nullopt, PLASTER_PULSE_STEP);
    }
}
