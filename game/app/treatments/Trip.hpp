// Trip: the treatment for patient 1, the monkey with a scraped knee. The stage is a close-up of the
// leg (no patient armature). Three phases: the cotton bud wipes the bloodstain off the knee,
// knocking off the stones and twigs it touches on the way; the disinfectant wipes the wound; a
// plaster from the tray is stuck onto the dotted outline over the wound, which cures the knee. The
// two wiping phases are Erasers; each ends at the first release that finds its picture clean.
//
// Everything lives in the patient layer (`node`), so Trip has no clean-up of its own.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/treatments/DemoBase.hpp"
#include "app/treatments/Eraser.hpp"

class Trip : public DemoBase {
  public:
    using Ptr = std::shared_ptr<Trip>;

    Trip(Lobby& lobby, int patientIndex, IllnessAnimal* lobbyPatient);

    // The leg's position L, from which the stage is laid out.
    static stage::Vec2 legPosition();

    void createSprite();
    // The cotton eraser hands over its tool: the tip area goes onto the bud.
    void rectCotton(orv::SpriteWrapper* bud);
    // On every move of the bud: knocks off the debris its tip touches.
    void collide(const orv::TouchEvent& event);
    void isDrop(const orv::TouchEvent& event, stage::Node* piece);
    void cottonOver();
    void disinfectOver();
    // The drag handler of plaster i, whose slot is its place beside the tray.
    bool touchPlate(std::size_t i, stage::Vec2 slot, const orv::TouchEvent& event);

    // The collision rectangle of the bud's tip, as the bud stands now.
    stage::Rect tipRect() const;

    orv::SpriteWrapper::Ptr leg;
    orv::SpriteWrapper::Ptr water;
    orv::SpriteWrapper::Ptr wound;
    Eraser::Ptr cotton;
    Eraser::Ptr disinfect;
    orv::SpriteWrapper::Ptr bigStone;
    orv::SpriteWrapper::Ptr minStone;
    orv::SpriteWrapper::Ptr bigTree;
    orv::SpriteWrapper::Ptr minTree;
    // In the order they are tested: big stone, small stone, big twig, small twig.
    std::array<stage::Node*, 4> debris{};
    std::array<stage::Rect, 4> debrisRects{};
    stage::Node::Ptr area;

    orv::SpriteWrapper::Ptr tray;
    std::vector<orv::SpriteWrapper::Ptr> woundplast;
    orv::SpriteWrapper::Ptr dottedLine;
    int plateSound = 0;
    bool winFlag = false;
    // The outline has its plaster.
    bool dottedLineTaken = false;

  private:
    void showPlasters(stage::Vec2 trayPosition);
    // Every plaster lying in its slot pulses again.
    void pulsePlasters();

    // Per plaster: held by the finger, or flying back to its slot.
    std::vector<bool> plasterHeld_;
    std::vector<bool> plasterFlying_;
    std::vector<bool> plasterTaken_;
};
