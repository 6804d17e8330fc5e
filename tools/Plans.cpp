/*
 * Finds a treatment's plan by class name and gives differently typed planners one common
 * signature. The Plan that findPlan returns is a planFor wrapper, which checks the game's real
 * class before passing it on.
 */
#include "tools/Plans.hpp"

#include <map>

#include "app/treatments/BumpHead.hpp"
#include "app/treatments/Eye.hpp"
#include "app/treatments/Fever.hpp"
#include "app/treatments/Mosquito.hpp"
#include "app/treatments/Prick.hpp"
#include "app/treatments/Trip.hpp"
#include "app/treatments/Vaccine.hpp"
#include "tools/OintmentPlans.hpp"
#include "tools/TreatmentPlans.hpp"

namespace autoplay {
namespace {

// A plan for one class: a game of another class (a stand-in under its name) gets none.
template <class Game, Steps (*plan)(Game&, Memory&)>
std::optional<Steps> planFor(DemoBase& game, Memory& memory) {
    auto* typed = dynamic_cast<Game*>(&game);
    if (!typed) return std::nullopt;
    // An empty gesture still comes back as a value, so a caller can tell waiting from a class
    // mismatch.
    return plan(*typed, memory);
}

const std::map<std::string, Plan>& plans() {
    // Built on the first call and unchanged afterwards, so pointers from findPlan stay valid
    // between calls.
    static const std::map<std::string, Plan> table = {
        {"Trip", planFor<Trip, planTrip>},
        {"Eye", planFor<Eye, planEye>},
        {"BumpHead", planFor<BumpHead, planBumpHead>},
        {"Prick", planFor<Prick, planPrick>},
        {"Fever", planFor<Fever, planFever>},
        {"Vaccine", planFor<Vaccine, planVaccine>},
        {"Mosquito", planFor<Mosquito, planMosquito>},
    };
    return table;
}

}  // namespace

const Plan* findPlan(const std::string& game) {
    auto it = plans().find(game);
    return it == plans().end() ? nullptr : &it->second;
}

}  // namespace autoplay
