// TreatmentClasses: the registry through which the lobby finds a treatment game by its class name
// ("Trip", "Eye", "BumpHead", "Prick", "Fever", "Vaccine", "Mosquito": the rows of
// treatment::demoConfig, registered by addGameTreatments). A class is a factory taking
// (the lobby, patient index 1–7, the lobby's patient node) and the list of armature files the game
// shows; the lobby loads every registered game's files before it is built, since the games load
// nothing of their own.
//
// TreatmentGame is what the lobby needs of a game: a node it adds on top of itself (z 100) and
// keeps as `cure`, emptied by a repeatable delRes, and showWin, through which a cure leads into the
// lobby's celebration.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/Registry.hpp"
#include "engine/core/Node.hpp"

class IllnessAnimal;
class Lobby;

class TreatmentGame : public stage::Node {
  public:
    using Ptr = std::shared_ptr<TreatmentGame>;
    // Clears the game's stage; safe to call again on an emptied game.
    virtual void delRes() = 0;
    // The cure is complete.
    virtual void showWin() = 0;
};

struct TreatmentClass {
    std::function<TreatmentGame::Ptr(Lobby& lobby, int patientIndex, IllnessAnimal* patient)> create;
    std::vector<std::string> boneList;  // armature files below the picture folder
};

class TreatmentClasses : public Registry<TreatmentClass> {
  public:
    // The armature files of every registered class, in name order.
    static std::vector<std::string> boneList() {
        std::vector<std::string> files;
        for (const auto& [name, treatmentClass] : all())
            files.insert(files.end(), treatmentClass.boneList.begin(), treatmentClass.boneList.end());
        return files;
    }
};
