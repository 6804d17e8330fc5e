/*
 * Ties each treatment class to its name: the registry gets a factory that builds the game and the
 * list of armature files taken from the class's row of treatment::demoConfig.
 */
#include "app/treatments/GameTreatments.hpp"

#include <string>

#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/BumpHead.hpp"
#include "app/treatments/Eye.hpp"
#include "app/treatments/Fever.hpp"
#include "app/treatments/Mosquito.hpp"
#include "app/treatments/Prick.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "app/treatments/Trip.hpp"
#include "app/treatments/Vaccine.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

// The armature files the game of that row shows: its patient's, then its tools'.
std::vector<std::string> armatureFiles(const treatment::DemoRow& row) {
    std::vector<std::string> files;
    // A row with an empty armature name contributes no patient file. The patient's name gets its
    // .json here, while the tool files are used exactly as the row lists them.
    if (*row.armature) files.push_back(std::string(row.armature) + ".json");
    files.insert(files.end(), row.toolFiles.begin(), row.toolFiles.end());
    return files;
}

template <class Game>
void addIfAbsent(const char* name) {
    const treatment::DemoRow* row = treatment::rowOf(name);
    // Comes before the registry check, so a missing row is reported even for a name that already
    // has a class.
    STAGE_ASSERT(row, std::string("no row of treatment::demoConfig starts ") + name);
    if (TreatmentClasses::find(name)) return;
    // The file list is worked out now, at registration; the game itself is constructed only when
    // the factory is called.
    TreatmentClasses::add(name,
                          {[](Lobby& lobby, int patientIndex, IllnessAnimal* patient) -> TreatmentGame::Ptr {
                               return std::make_shared<Game>(lobby, patientIndex, patient);
                           },
                           armatureFiles(*row)});
}

}  // namespace

void addGameTreatments() {
    // One line a class; everything else the game needs of it is its row of treatment::demoConfig.
    addIfAbsent<Trip>("Trip");
    addIfAbsent<Eye>("Eye");
    addIfAbsent<BumpHead>("BumpHead");
    addIfAbsent<Prick>("Prick");
    addIfAbsent<Mosquito>("Mosquito");
    addIfAbsent<Fever>("Fever");
    addIfAbsent<Vaccine>("Vaccine");
}
