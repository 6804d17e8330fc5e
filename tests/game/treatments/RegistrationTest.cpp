// A treatment is registered by its row of treatment::demoConfig: the lobby's class names are read off
// the table, the game registers one class for each row and the bot has a plan for each. (That the
// rows' pictures are enough is what the whole-game run's count of decodes on the UI thread checks.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/config/CharacterConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "tools/Plans.hpp"

namespace {

TEST(Registration, EachRowIsOneRegisteredClassWithItsFilesItsPicturesAndABotPlan) {
    for (const char* name : lobby::CURE_CLASSES)
        TreatmentClasses::remove(name);
    addGameTreatments();

    std::set<std::string> registered, named;
    for (const auto& [name, entry] : TreatmentClasses::all())
        registered.insert(name);
    for (int k = 1; k <= lobby::PATIENT_COUNT; ++k) {
        const treatment::DemoRow& row = treatment::demoRow(k);
        SCOPED_TRACE(row.game);
        named.insert(row.game);
        EXPECT_STREQ(lobby::CURE_CLASSES[static_cast<std::size_t>(k - 1)], row.game);

        EXPECT_NE(TreatmentClasses::find(row.game), nullptr);
        EXPECT_NE(autoplay::findPlan(row.game), nullptr) << "the bot cannot cure it";
    }
    EXPECT_EQ(registered, named) << "a class no patient starts, or a patient without its class";
    EXPECT_EQ(named.size(), static_cast<std::size_t>(lobby::PATIENT_COUNT)) << "two patients share a class";
    EXPECT_EQ(treatment::rowOf("Nothing"), nullptr);
    EXPECT_EQ(autoplay::findPlan("Nothing"), nullptr);
}

}  // namespace
