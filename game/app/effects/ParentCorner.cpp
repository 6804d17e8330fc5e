/*
 * Guards a panel of sound and language choices behind a long press on a gear. Touches on the hold
 * area only start or end the hold; the per-frame tick adds up its time, redraws the progress ring
 * and calls open when the time is full. open builds the panel afresh and showChoices fills it,
 * each control passing its change straight to ParentChoices. close takes the panel down and drops
 * the pointers into it, so the next open starts from nothing.
 */
#include "app/effects/ParentCorner.hpp"

#include <cmath>
#include <numbers>

#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/common/Touch.hpp"
#include "app/config/CornerConfig.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/elements/ParentChoices.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/render/LayerColor.hpp"

ParentCorner::Ptr ParentCorner::create(ParentChoices& choices) {
    return std::make_shared<ParentCorner>(choices);
}

ParentCorner::ParentCorner(ParentChoices& choices) : choices_(choices) {
    setName("ParentCorner");
    const stage::Vec2 at{cx() + GEAR_DX, GEAR_Y};
    ring = stage::DrawNode::create();
    ring->setPosition(at);
    addChild(ring, 0);
    gear = orv::sprite(corner::GEAR, at.x, at.y);
    addChild(gear, 1);
    // The touch target is a node of its own, centred on the gear, so the area to press does not
    // depend on the size of the gear picture.
    holdArea = stage::Node::create();
    holdArea->setAnchorPoint({0.5f, 0.5f});
    holdArea->setContentSize({HOLD_AREA, HOLD_AREA});
    holdArea->setPosition(at);
    addChild(holdArea, 2);
    orv::touchEvent2(holdArea.get(), [this](const orv::TouchEvent& event) {
        return onHoldTouch(event.name, {event.x, event.y});
    });
    scheduleUpdate([this](float dt) { tick(dt); });
}

bool ParentCorner::onHoldTouch(const std::string& phase, stage::Vec2 point) {
    if (phase == "began") {
        if (isOpen()) return false;
        holding_ = true;
        // Each press counts from zero, so several short presses never add up to a full hold.
        held_ = 0;
        drawRing();
        return true;
    }
    // Sliding off the gear counts as letting go.
    if (phase == "moved" && holding_ && !holdArea->ownRectContains(point)) endHold();
    // This also arrives when the finger lifts after a completed hold; the panel is open by then
    // and endHold merely resets the hold state again.
    if (phase == "ended" || phase == "cancelled") endHold();
    return true;
}

void ParentCorner::tick(float dt) {
    if (!holding_) return;
    held_ = std::min(HOLD_TIME, held_ + dt);
    if (held_ >= HOLD_TIME) {
        // Cleared before open so that the next tick returns at once and one press opens the panel
        // only once.
        holding_ = false;
        open();
    }
    drawRing();
}

void ParentCorner::endHold() {
    holding_ = false;
    held_ = 0;
    drawRing();
}

void ParentCorner::drawRing() {
    ring->clear();
    if (!holding_ || held_ <= 0) return;
    // A faint track, then the filled share clockwise from the top.
    constexpr int STEPS = 48;
    // Sine for x and cosine for y put share 0 at the top and run clockwise: a share of 0.25 gives
    // (RING_RADIUS, 0), the rightmost point.
    auto point = [](float share) {
        const float angle = share * 2 * std::numbers::pi_v<float>;
        return stage::Vec2{RING_RADIUS * std::sin(angle), RING_RADIUS * std::cos(angle)};
    };
    for (int i = 0; i < STEPS; ++i)
        ring->drawSegment(point(i / float(STEPS)), point((i + 1) / float(STEPS)), 6, {255, 255, 255, 110});
    const float share = holdProgress();
    // Rounding up includes the segment in progress, and the min below cuts it at the exact share.
    // At 0.51, 0.51 * 48 = 24.48 gives 25 segments, the last ending at 0.51 instead of 25/48, so
    // the ring grows smoothly rather than in steps.
    const int filled = static_cast<int>(std::ceil(share * STEPS));
    for (int i = 0; i < filled; ++i)
        ring->drawSegment(point(i / float(STEPS)), point(std::min(share, (i + 1) / float(STEPS))), 6,
                          {255, 200, 40, 255});
}

void ParentCorner::open() {
    if (isOpen()) return;
    held_ = 0;
    drawRing();
    const stage::Size visible = stage::Director::instance().getVisibleSize();
    panel = stage::Node::create();
    addChild(panel, 10);
    // The backdrop takes every touch that misses the card's pictures: nothing of the title beneath
    // reacts while the corner is open.
    auto backdrop = stage::LayerColor::create({20, 12, 30, 150}, visible.width, visible.height);
    orv::touchEvent2(backdrop.get(), [](const orv::TouchEvent&) { return true; });
    panel->addChild(backdrop, 0);
    // The card and its pictures, round the screen's centre, pop up together.
    sheet_ = stage::Node::create();
    sheet_->setPosition(cx(), cy());
    panel->addChild(sheet_, 1);
    sheet_->addChild(orv::sprite(corner::CARD, 0, 0), 0);
    sheet_->setScale(0.9f);
    sheet_->runAction(stage::easeBackOut(stage::scaleTo(0.25f, 1.0f)));
    showChoices();
    orv::playBtnSound();
}

// Positions are relative to sheet_, which open has already placed at the screen's centre; that is
// why x0 and y0 are zero. sheet_ must exist before this runs.
void ParentCorner::showChoices() {
    const float x0 = 0, y0 = 0;
    auto button = [&](const char* picture, float dx, bool on, auto toggle) {
        auto node = orv::sprite(picture, x0 + dx, y0 + corner::BUTTON_ROW_DY);
        auto off = orv::sprite(corner::OFF_SIGN);
        off->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
        off->setName("off");
        off->setVisible(!on);
        node->addChild(off);
        // The handler belongs to the button itself, so it captures plain pointers; a shared
        // pointer to the button here would let it keep itself alive.
        orv::touchEvent1(node.get(), [raw = node.get(), off = off.get(), toggle](const orv::TouchEvent&) {
            // The sign shows while the choice is off: a tap turns it the other way.
            const bool nowOn = off->isVisible();
            toggle(nowOn);
            off->setVisible(!nowOn);
            orv::playBtnSound();
            // A quick second tap may land in the middle of the pulse; stopping it and restoring
            // the scale makes each pulse start from full size.
            raw->stopAllActions();
            raw->setScale(1);
            raw->runAction(stage::sequence({stage::scaleTo(0.08f, 0.9f), stage::scaleTo(0.12f, 1.0f)}));
        });
        sheet_->addChild(node, 2);
        return node;
    };
    musicButton = button(corner::MUSIC, -corner::BUTTON_DX, choices_.music(),
                         [this](bool on) { choices_.setMusic(on); });
    soundButton = button(corner::SOUND, corner::BUTTON_DX, choices_.sounds(),
                         [this](bool on) { choices_.setSounds(on); });
    for (std::size_t i = 0; i < corner::LANGUAGES.size(); ++i) {
        const std::string code = corner::LANGUAGES[i];
        const int column = static_cast<int>(i % corner::BADGES_PER_ROW);
        const int row = static_cast<int>(i / corner::BADGES_PER_ROW);
        // Centres the columns on the card: with three badges per row, columns 0, 1 and 2 would sit
        // at -1, 0 and +1 steps. Later rows go downwards.
        const float x = x0 + (column - (corner::BADGES_PER_ROW - 1) / 2.0f) * corner::BADGE_STEP;
        const float y = y0 + corner::BADGE_ROW_DY - row * corner::BADGE_STEP;
        auto badge = orv::sprite(corner::badge(code), x, y);
        orv::touchEvent1(badge.get(), [this, code](const orv::TouchEvent&) { pickLanguage(code); });
        sheet_->addChild(badge, 2);
        badges[code] = badge;
    }
    pickRing = orv::sprite(corner::PICK_RING);
    sheet_->addChild(pickRing, 3);
    const std::string chosen = ParentChoices::currentLanguage();
    // When the current language has no badge, the ring is left where it was created.
    if (auto it = badges.find(chosen); it != badges.end()) pickRing->setPosition(it->second->getPosition());
    closeButton = orv::sprite(corner::CLOSE, x0 + corner::CLOSE_DX, y0 + corner::CLOSE_DY);
    orv::touchEvent1(closeButton.get(), [this](const orv::TouchEvent&) {
        orv::playBtnSound();
        close();
    });
    sheet_->addChild(closeButton, 2);
}

void ParentCorner::pickLanguage(const std::string& code) {
    choices_.setLanguage(code);
    // The code must be a key of badges, as it is for the badge handlers: the index operator would
    // add an empty pointer for an unknown one, and this line dereferences it.
    pickRing->setPosition(badges[code]->getPosition());
    auto& audio = stage::AudioEngine::shared();
    // Stops the previous greeting so that tapping through the languages does not pile up voices.
    audio.stopEffect(voice_);
    // The greeting in the language tapped, whatever language the voices speak now.
    voice_ = orv::playSound(corner::voiceOf(code));
}

void ParentCorner::close() {
    if (!panel) return;
    stage::AudioEngine::shared().stopEffect(voice_);
    voice_ = 0;
    removeChild(panel.get(), true);
    // An empty panel pointer makes a second close return at once. The other pointers are dropped
    // too, so none of them keeps a removed picture alive.
    panel.reset();
    sheet_.reset();
    musicButton.reset();
    soundButton.reset();
    closeButton.reset();
    pickRing.reset();
    badges.clear();
}
