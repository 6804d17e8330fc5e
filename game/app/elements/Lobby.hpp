// Lobby: what the waiting room's children may ask of the waiting room they belong to. The ailment
// panel calls a patient, the diagnosis bubble starts a treatment, a treatment game leads into the
// celebration or back to the next patient, and the ointment finds the game it works for. SelScene
// implements it and hands itself to each of them when it builds them, so none needs to know the
// scene class or look for the scene that is showing.
#pragma once

#include <string>

class Btn;
class HomeBtn;
class TreatmentGame;

class Lobby {
  public:
    // --- the ailment panel -------------------------------------------------------------------
    // Patient index lv walks in at once; a treatment under way is emptied.
    virtual void setLevel(int lv) = 0;

    // --- the diagnosis bubble ----------------------------------------------------------------
    // The patient's touch area off, and kept off.
    virtual void setTouchNode() = 0;
    // Builds the treatment game of that class name on top of the room.
    virtual void beganDoctorCure(const std::string& name) = 0;
    virtual HomeBtn* getHomeBtn() const = 0;
    virtual Btn* getBtn() const = 0;

    // --- the treatment games -----------------------------------------------------------------
    // The cure's celebration, which ends in the next patient's arrival.
    virtual void happyIllnessAnimal() = 0;
    // Clears the room of the visit.
    virtual void delRes() = 0;
    // The next patient of the rotation walks in.
    virtual void addLevel() = 0;
    // The treatment game built last; null before the first.
    virtual TreatmentGame* getCure() const = 0;

  protected:
    ~Lobby() = default;
};
