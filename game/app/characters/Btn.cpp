/*
 * Builds the panel of ailment pictures once, hidden over a black layer, and from then on shows and
 * hides those same nodes. A tap on a picture goes through touchItme, which shakes it and, from the
 * callback of the shake, closes the panel and hands the patient index to the lobby. touchFlag is
 * the gate they share: open raises it, while a choice, close and shut lower it.
 */
#include "app/characters/Btn.hpp"

#include "app/common/Presets.hpp"
#include "app/common/Sprites.hpp"
#include "app/common/Touch.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/elements/Lobby.hpp"
#include "engine/actions/Actions.hpp"

Btn::Ptr Btn::create(Lobby& lobby) {
    return std::make_shared<Btn>(lobby);
}

Btn::Btn(Lobby& lobby) : lobby_(lobby) {
    colorLayer = orv::newColorLayer({0, 0, 0, 255});
    colorLayer->setVisible(false);
    colorLayer->setOpacity(0);
    addChild(colorLayer, 10);

    stage::Vec2 centre = orv::screenCenter();
    bg = orv::sprite(lobby::PANEL, centre.x, centre.y);
    bg->setVisible(false);
    addChild(bg, 20);

    closeBtn = orv::sprite(lobby::PANEL_CLOSE, lobby::PANEL_CLOSE_POS.x, lobby::PANEL_CLOSE_POS.y);
    bg->addChild(closeBtn);
    orv::touchEvent1(closeBtn.get(), [this](const orv::TouchEvent&) { close(); });

    // i is the patient index, counted from 1 as the lobby expects it, and slot is its place in the
    // arrays: patient 3 uses slot 2.
    for (int i = 1; i <= lobby::PATIENT_COUNT; ++i) {
        auto slot = static_cast<std::size_t>(i - 1);
        stage::Vec2 at = lobby::PANEL_ITEM_POS[slot];
        auto& item = items[slot];
        item = orv::sprite(lobby::AILMENT_PICTURES[slot], at.x, at.y);
        bg->addChild(item);
        orv::touchEvent1(item.get(),
                         [this, i, node = item.get()](const orv::TouchEvent&) { touchItme(*node, i); });
    }
}

void Btn::open() {
    touchFlag = true;
    // A close still fading the panel out would carry on under the pop and leave it invisible.
    bg->stopAllActions();
    orv::popout(bg.get(), 0.1f, 1.0f);
    colorLayer->stopAllActions();
    colorLayer->setVisible(true);
    colorLayer->runAction(stage::fadeTo(DIM_TIME, DIM_OPACITY));
}

void Btn::close() {
    touchFlag = false;
    // Hidden once faded, so that its invisible pictures stop taking taps meant for the patient,
    // the bubble or the vignette beneath them.
    orv::fadeOut2(bg.get(), CLOSE_TIME);
    // The dimming of open may still be running, and two fades at once would both set the layer's
    // opacity.
    colorLayer->stopAllActions();
    colorLayer->runAction(stage::sequence({stage::fadeTo(DIM_TIME, 0), stage::hide()}));
}

// touchFlag starts out true, so before the first open it is the hidden layer that makes this
// false.
bool Btn::isOpen() const {
    return touchFlag && colorLayer->isVisible();
}

void Btn::shut() {
    touchFlag = false;
    bg->stopAllActions();
    bg->setOpacity(0);
    bg->setVisible(false);
    colorLayer->stopAllActions();
    colorLayer->setOpacity(0);
    colorLayer->setVisible(false);
}

void Btn::touchItme(orv::SpriteWrapper& item, int index) {
    if (!touchFlag) return;
    // Lowered before the shake starts, so that a second tap during it cannot choose another
    // patient.
    touchFlag = false;
    orv::touchShake1(&item, [this, index] {
        close();
        lobby_.setLevel(index);
    });
}
