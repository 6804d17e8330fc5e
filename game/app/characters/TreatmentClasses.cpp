/*
 * Keeps treatment classes in one registry under their names, for lookup and for gathering their
 * bone files.
 */
#include "app/characters/TreatmentClasses.hpp"

#include <map>

namespace {

// A local static is built on first use, so classes can be added even while other globals are still
// being initialised.
std::map<std::string, TreatmentClass>& classes() {
    static std::map<std::string, TreatmentClass> registry;
    return registry;
}

}  // namespace

// Adding a name again replaces its entry.
void TreatmentClasses::add(const std::string& name, TreatmentClass treatmentClass) {
    classes()[name] = std::move(treatmentClass);
}

void TreatmentClasses::remove(const std::string& name) {
    classes().erase(name);
}

// The pointer stays good while other names come and go, but not after its own name is removed.
const TreatmentClass* TreatmentClasses::find(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : &it->second;
}

// Files come in order of class name, and one listed by two classes appears twice.
std::vector<std::string> TreatmentClasses::boneList() {
    std::vector<std::string> files;
    for (const auto& [name, treatmentClass] : classes())
        files.insert(files.end(), treatmentClass.boneList.begin(), treatmentClass.boneList.end());
    return files;
}
