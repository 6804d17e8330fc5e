// ParentCorner: the parents' corner of the title screen. A small gear low on the title opens
// it only when held for HOLD_TIME while a ring fills round it (a child's tap does nothing; letting
// go early empties the ring). Inside, in pictures only: music on or off, sounds and voices on or off,
// and a badge per voice language, which speaks the title's greeting in that language when tapped.
// Every choice goes through ParentChoices (stored, applied at once).
//
// The corner lies over the title without pausing it: the figures go on moving beneath a dimmed
// backdrop that keeps touches from them. It closes with its close button or close(), which the
// title calls for the back key while the corner is open.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/common/SpriteWrapper.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/DrawNode.hpp"

class ParentChoices;

class ParentCorner : public stage::Node {
  public:
    using Ptr = std::shared_ptr<ParentCorner>;
    // How long the gear must be held.
    static constexpr float HOLD_TIME = 2.0f;
    // The gear sits low on the grass, GEAR_DX from the screen's centre: every title figure stands
    // at a fixed distance from the centre, and there, between the snail and the play sign and below
    // the doctor, nothing of theirs reaches at any width from 4:3 to 2.17:1. The area that takes
    // the hold is HOLD_AREA points square round it (larger than the gear, for a parent's thumb).
    static constexpr float GEAR_DX = -190;
    static constexpr float GEAR_Y = 46;
    static constexpr float HOLD_AREA = 88;
    static constexpr float RING_RADIUS = 36;

    // choices must outlive the corner. Laid out for the screen width as it is now.
    static Ptr create(ParentChoices& choices);
    explicit ParentCorner(ParentChoices& choices);

    bool isOpen() const { return panel != nullptr; }
    // 0 while no hold runs, up to 1 when the corner opens.
    float holdProgress() const { return held_ / HOLD_TIME; }
    void open();
    void close();

    orv::SpriteWrapper::Ptr gear;
    stage::Node::Ptr holdArea;
    stage::DrawNode::Ptr ring;
    // While open: the backdrop and card, and the pictures on it.
    stage::Node::Ptr panel;
    orv::SpriteWrapper::Ptr musicButton, soundButton, closeButton, pickRing;
    std::map<std::string, orv::SpriteWrapper::Ptr> badges;

  private:
    bool onHoldTouch(const std::string& phase, stage::Vec2 point);
    void tick(float dt);
    void drawRing();
    void endHold();
    void showChoices();
    void pickLanguage(const std::string& code);

    ParentChoices& choices_;
    stage::Node::Ptr sheet_;
    bool holding_ = false;
    float held_ = 0;
    int voice_ = 0;
};
