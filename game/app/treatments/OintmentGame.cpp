/*
 * Owns the tube and the ointment component and links them: drag events go from the tube to the
 * component, and the component calls back for the win. A derived game calls addTube first, then
 * addOintment with spots that point at that tube, then presentTube.
 */
#include "app/treatments/OintmentGame.hpp"

#include "app/common/Presets.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/config/TreatmentConfig.hpp"

OintmentGame::OintmentGame(Lobby& lobby, int patientIndex) : DemoBase(lobby, patientIndex) {}

void OintmentGame::addTube(float scale) {
    tubeScale_ = scale;
    ointmentTube = orv::armature(ointment::TUBE);
    ointmentTube->setScale(scale);
    // A full tube width beyond the right edge, so it waits out of sight at the height tools are
    // used.
    ointmentTube->setPosition(CONFIG_SCREEN_WIDTH + ointmentTube->getContentSize().width,
                              CONFIG_SCREEN_HEIGHT / 2 + treatment::TOOL_READY_Y);
    ointmentTube->play(ointment::TUBE_IDLE);
    node->addChild(ointmentTube);
}

void OintmentGame::addOintment(OintmentAndRed::Spots spots) {
    ointment = OintmentAndRed::create(std::move(spots));
    addChild(ointment);
}

void OintmentGame::presentTube() {
    // moveTool takes the callbacks as release, move, grab, not in the order they happen.
    moveTool(
        ointmentTube.get(), tubeScale_, [this](const orv::TouchEvent& event) { ointmentEnd(event); },
        [this](const orv::TouchEvent& event, stage::Node*) { ointmentMove(event); },
        [this](const orv::TouchEvent& event) { ointmentBegan(event); });
}

void OintmentGame::ointmentBegan(const orv::TouchEvent&) {
    ointmentTube->play(ointment::TUBE_SQUEEZE);
}

void OintmentGame::ointmentMove(const orv::TouchEvent& event) {
    // The tube can still be dragged after delChildrenRes has dropped the component; such moves do
    // nothing.
    if (ointment) ointment->ointmentMove(event);
}

void OintmentGame::ointmentEnd(const orv::TouchEvent&) {
    ointmentTube->play(ointment::TUBE_IDLE);
}

void OintmentGame::delChildrenRes() {
    if (!ointment) return;
    // Resetting the pointer alone would not be enough: the node would still hold the component as
    // a child, and its delayed steps would go on.
    ointment->removeFromParent();
    ointment.reset();
}

float OintmentGame::ointmentWinDelay() const {
    return ointment::WIN_DELAY;
}

void OintmentGame::ointmentWin() {
    // A virtual call, so a derived game's own showWin, such as one that starts only once, is
    // respected.
    showWin();
    showParticle(treatment::CELEBRATION_PARTICLE_2, animal ? animal->getPosition() : stage::Vec2{},
                 ointment::PARTICLE_SCALE, treatment::PARTICLE_SOUND_1);
}
