/*
 * Turns single passes into a saved collection. Each pass raises one animal's count in the stored
 * records; once the count reaches that animal's threshold, the animal is entered in the collection
 * lists and in the list of unshown achievements, and the pop-up runs on first entry. All of this
 * lives in the state store, so only the presenter is held here besides the reference to it.
 */
#include "app/elements/AchievementMgr.hpp"

#include <array>
#include <string>
#include <utility>

#include "app/common/Utils.hpp"
#include "app/elements/StateConfig.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

struct AnimalPasses {
    int animalIndex;
    int passes;
};

constexpr std::array<AnimalPasses, 6> passTimesConfig = {{
    {DEER_INDEX, 5},
    {COW_INDEX, 25},
    {CROCODILE_INDEX, 5},
    {BEAR_INDEX, 3},
    {LION_INDEX, 8},
    {SHEEP_INDEX, 25},
}};

}  // namespace

int AchievementMgr::threshold(int animalIndex) {
    for (const AnimalPasses& entry : passTimesConfig) {
        if (entry.animalIndex == animalIndex) return entry.passes;
    }
    // Zero is no valid threshold, so pass() can use it to reject an identifier missing from the
    // table.
    return 0;
}

orv::Value AchievementMgr::pass(int animalIndex) {
    const int needed = threshold(animalIndex);
    STAGE_ASSERT(needed > 0, "pass: " + std::to_string(animalIndex) + " is not a collectable animal");

    const orv::Value times = state_.getTable(ACHIEVEMENT_DAT, "achivement_times");
    const std::size_t length = times.asTable().length();
    // Without a matching record the new one goes behind the last: with three records, place is 4
    // and count is 1.
    std::size_t place = length + 1;
    double count = 1;
    for (std::size_t i = 1; i <= length; ++i) {
        const orv::Value record = times.get(i);
        if (record.isTable() && record.get("id") == orv::Value(animalIndex)) {
            place = i;
            count = record.get("times").asNumber() + 1;
            break;
        }
    }
    // Leaves before anything is stored, so the saved count stops at 100000 and the pass that
    // reaches it still counts.
    if (count > MAX_TIMES) return orv::Value();

    times.set(place, orv::Value::table({{"id", animalIndex}, {"times", count}}));
    state_.setValue(ACHIEVEMENT_DAT, "achivement_times", times);
    // A cow's 24th pass ends here; the 25th and later ones go on, which is why every append below
    // checks for the animal first.
    if (count < needed) return false;

    const orv::Value exist = state_.getTable(MINANIMALS_DAT, "exist_animals");
    // Must be read before the append, after which the animal would always be found.
    const bool firstTime = !orv::tableContain(exist, animalIndex);
    if (firstTime) exist.asTable().append(animalIndex);
    const orv::Value show = state_.getTable(MINANIMALS_DAT, "show_animals");
    if (!orv::tableContain(show, animalIndex)) show.asTable().append(animalIndex);
    state_.setValue(MINANIMALS_DAT, "exist_animals", exist);
    state_.setValue(MINANIMALS_DAT, "show_animals", show);

    const orv::Value newAchives = state_.getTable(ACHIEVEMENT_DAT, "new_achives");
    if (!orv::tableContain(newAchives, animalIndex)) {
        newAchives.asTable().append(animalIndex);
        state_.setValue(ACHIEVEMENT_DAT, "new_achives", newAchives);
    }
    // Shown once the collection is stored, so a failing pop-up cannot cost the animal.
    if (firstTime) showNewAchive();
    return animalIndex;
}

orv::Value AchievementMgr::passDeer() {
    return pass(DEER_INDEX);
}
orv::Value AchievementMgr::passCow() {
    return pass(COW_INDEX);
}
orv::Value AchievementMgr::passCrocodile() {
    return pass(CROCODILE_INDEX);
}
orv::Value AchievementMgr::passBear() {
    return pass(BEAR_INDEX);
}
orv::Value AchievementMgr::passLion() {
    return pass(LION_INDEX);
}
orv::Value AchievementMgr::passSheep() {
    return pass(SHEEP_INDEX);
}

orv::Value AchievementMgr::getNewAchives() {
    return state_.getTable(ACHIEVEMENT_DAT, "new_achives");
}

void AchievementMgr::clearNewArchives() {
    state_.setValue(ACHIEVEMENT_DAT, "new_achives", orv::Value::table());
}

void AchievementMgr::showNewAchive() {
    if (presenter_) presenter_();
}
