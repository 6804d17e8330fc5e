/*
 * Fills the TreatmentClasses registry with one entry per treatment, pairing a factory with the
 * armature files that treatment shows. addGameTreatments passes a class, a name and a file list to
 * addIfAbsent, which builds the factory from the template argument. No game object is made here;
 * that waits until a factory is called with a lobby, a patient index and a patient.
 */
#include "app/treatments/GameTreatments.hpp"

#include <string>

#include "app/config/BumpHeadConfig.hpp"
#include "app/config/EyeConfig.hpp"
#include "app/config/FeverConfig.hpp"
#include "app/config/MosquitoConfig.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/config/PrickConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/VaccineConfig.hpp"
#include "app/treatments/BumpHead.hpp"
#include "app/treatments/Eye.hpp"
#include "app/treatments/Fever.hpp"
#include "app/treatments/Mosquito.hpp"
#include "app/treatments/Prick.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "app/treatments/Trip.hpp"
#include "app/treatments/Vaccine.hpp"

namespace {

// The factory lambda captures nothing: Game is fixed per instantiation, so all factories share one
// signature while each makes a different class, handed back as a TreatmentGame pointer.
template <class Game>
void addIfAbsent(const char* name, std::vector<std::string> files) {
    if (TreatmentClasses::find(name)) return;
    TreatmentClasses::add(name,
                          {[](Lobby& lobby, int patientIndex, IllnessAnimal* patient) -> TreatmentGame::Ptr {
                               return std::make_shared<Game>(lobby, patientIndex, patient);
                           },
                           std::move(files)});
}

// The index has to be the patient the treatment is for, since the name comes from that patient's
// row: an armature "x" gives "x.json".
std::string armatureFile(int patientIndex) {
    return std::string(treatment::demoRow(patientIndex).armature) + ".json";
}

}  // namespace

void addGameTreatments() {
    // Trip shows pictures only; its particles load with their bursts.
    addIfAbsent<Trip>("Trip", {});
    addIfAbsent<Eye>("Eye", {armatureFile(2), eye::BOTTLE_FILE, eye::DROP_FILE});
    // The finger hint's file is already among the lobby's own.
    addIfAbsent<BumpHead>("BumpHead", {armatureFile(3), bumphead::ICE_BAG_FILE});
    // The ointment step: thorns, then mosquito bites.
    addIfAbsent<Prick>("Prick",
                       {armatureFile(4), prick::TWEEZERS_FILE, ointment::TUBE_FILE, prick::PROP_FILE});
    addIfAbsent<Mosquito>("Mosquito", {armatureFile(7), ointment::TUBE_FILE, mosquito::MOSQUITO_FILE});
    addIfAbsent<Fever>("Fever", {armatureFile(5), fever::THERMOMETER_FILE, fever::JUG_FILE, fever::CUP_FILE,
                                 fever::PATCH_FILE});
    addIfAbsent<Vaccine>("Vaccine", {armatureFile(6), vaccine::SYRINGE_FILE});
}
