// The whole game end to end: from the start-up, the bot plays the way a child does (vignettes
// dismissed and replayed, misses) until seven patients are cured and the eighth walks in on a new
// shuffle. The host commands of the whole run must be exactly those the game's rules call for, each
// at its time: the start-up commands, "hideb" on entering the title and the waiting room, "showb"
// ("top" for patients 4 and 7) as each treatment starts, "hideb" 3 s after each win and "showf"
// when the celebration calls the next patient. No error report, and the saved state as the first
// start left it.
//
// Patients whose treatment game is not registered are moved on from through the ailment panel; once
// every treatment is in, each cure must be the rotation's own patient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/common/Serializer.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/StateConfig.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/game/GameFixture.hpp"
#include "tools/Autoplay.hpp"
#include "tools/CureGoal.hpp"

namespace {

// Treatments the run must find registered (all seven once every game is in).
constexpr std::size_t REQUIRED_TREATMENTS = 7;
constexpr double EPS = 0.05;
constexpr int CURES = 7;
constexpr double LIMIT = 1500;  // game seconds

struct Command {
    double at;
    std::string command, argument;
    bool operator<(const Command& o) const {
        return std::tie(at, command, argument) < std::tie(o.at, o.command, o.argument);
    }
};

std::string describe(const std::vector<Command>& list) {
    std::string out;
    char line[128];
    for (const auto& c : list) {
        std::snprintf(line, sizeof line, "  %8.3f %s \"%s\"\n", c.at, c.command.c_str(), c.argument.c_str());
        out += line;
    }
    return out;
}

class WholeGameRotation : public test::GameFixture {};

TEST_F(WholeGameRotation, SevenCuresAndTheEighthPatientOnANewShuffleWithEveryHostCommandInItsPlace) {
    addGameTreatments();
    std::set<int> registered;
    for (int k = 1; k <= lobby::PATIENT_COUNT; ++k)
        if (TreatmentClasses::find(lobby::CURE_CLASSES[static_cast<std::size_t>(k - 1)]))
            registered.insert(k);
    ASSERT_GE(registered.size(), REQUIRED_TREATMENTS);

    testing::internal::CaptureStderr();
    const std::size_t decodes = stage::TextureCache::instance().getSyncDecodeCount();
    // The whims are random draws: with this seed the child dismisses and replays vignettes on the
    // way (the draws shift whenever a treatment joins the registry).
    startGame(22);
    Autoplay bot(22);
    bot.setVaried(true, false);  // dismissals and replays, but every visit ends in its cure
    CureGoal goal(CURES);

    std::vector<Command> sent, expected;
    std::size_t logged = 0;
    auto takeSent = [&](double at) {
        const auto& calls = host->calls();
        for (; logged < calls.size(); ++logged)
            sent.push_back({at, calls[logged].command, calls[logged].argument});
    };
    takeSent(0);  // the start-up sends its commands before any frame
    ASSERT_GE(sent.size(), 3u);
    expected.push_back({0, "initbdkey1", "0a0b0c0d"});
    expected.push_back({0, "initbdkey2", "01020304"});
    expected.push_back({0, "initload", ""});

    // What the run shows, frame by frame: scene entries, treatments, shuffles, replays.
    const void* scene = nullptr;
    std::weak_ptr<const void> game;  // weak: a new game may take a freed one's address
    std::vector<std::vector<int>> shuffles;
    std::weak_ptr<const void> vignette;
    int replays = 0;
    std::vector<int> rotationPatients;  // the patient in the room as each treatment starts
    auto& director = stage::Director::instance();
    while (!goal.exitCode() && now() < LIMIT) {
        bot.beforeUpdate(static_cast<int>(director.getFrameCount()), FRAME);
        frames(1);
        const double t = now();
        takeSent(t);
        goal.afterStep(t);
        // The title and the waiting room hide the banner as they enter (a transition to them begins).
        stage::Scene* entered = director.getTargetScene();
        if (entered != scene && entered) {
            scene = entered;
            if (entered->getName() == "StartScene" || entered->getName() == "SelScene")
                expected.push_back({t, "hideb", ""});
        }
        SelScene* lobby = SelScene::running();
        if (!lobby || lobby != director.getRunningScene()) continue;
        if (shuffles.empty() || shuffles.back() != lobby->sortAnimal) shuffles.push_back(lobby->sortAnimal);
        if (vignette.lock() != lobby->animalTip) {
            vignette = lobby->animalTip;
            replays += lobby->animalTip && lobby->peluTipFlag;
        }
        if (dynamic_cast<DemoBase*>(lobby->getCure()) && game.lock() != lobby->cure) {
            game = lobby->cure;
            const int patient = lobby->currentPatient();
            rotationPatients.push_back(patient);
            expected.push_back({t, "showb", patient == 4 || patient == 7 ? "top" : ""});
        }
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(goal.exitCode(), 0) << goal.reason() << " after " << now() << " s, " << goal.cures().size()
                                  << " cures, sent:\n"
                                  << describe(sent);

    // Each win: "hideb" 3 s later as the celebration starts, "showf" 6.5 s after that.
    const auto& cures = goal.cures();
    ASSERT_EQ(cures.size(), static_cast<std::size_t>(CURES));
    for (const auto& cure : cures) {
        expected.push_back({cure.wonAt + 3, "hideb", ""});
        expected.push_back({cure.wonAt + 3 + 6.5, "showf", ""});
    }
    std::sort(expected.begin(), expected.end());
    std::stable_sort(sent.begin(), sent.end(),
                     [](const Command& a, const Command& b) { return a.at < b.at; });
    bool same = sent.size() == expected.size();
    for (std::size_t i = 0; same && i < sent.size(); ++i) {
        const Command& e = expected[i];
        same = sent[i].command == e.command && sent[i].argument == e.argument &&
               std::abs(sent[i].at - e.at) <= EPS;
    }
    EXPECT_TRUE(same) << "sent:\n" << describe(sent) << "expected:\n" << describe(expected);

    // Every cure is of a registered treatment, each of them is cured, and a patient with a game is
    // cured in its own turn.
    std::set<int> cured;
    for (std::size_t i = 0; i < cures.size(); ++i) {
        cured.insert(cures[i].patient);
        EXPECT_TRUE(registered.count(cures[i].patient)) << "cure " << i;
        if (i < rotationPatients.size() && registered.count(rotationPatients[i])) {
            EXPECT_EQ(cures[i].patient, rotationPatients[i]) << "cure " << i;
        }
    }
    EXPECT_EQ(cured, registered);
    // Every picture of every one of the seven treatments (and of the scenes around them) was decoded
    // in the background before its game was built: no frame stalled on a decode.
    EXPECT_EQ(stage::TextureCache::instance().getSyncDecodeCount(), decodes);

    // Seven cures used up the first shuffle: the eighth patient arrives from a new one.
    SelScene* lobby = SelScene::running();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(shuffles.size(), 2u);
    EXPECT_EQ(lobby->saveLevel, 1);
    EXPECT_EQ(lobby->level, 1);
    ASSERT_NE(lobby->getIllnessAnimal(), nullptr);
    EXPECT_EQ(lobby->getIllnessAnimal()->index, shuffles[1][0]);
    for (const auto& shuffle : shuffles) {
        std::vector<int> sorted = shuffle;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> everyone(lobby::PATIENT_COUNT);
        std::iota(everyone.begin(), everyone.end(), 1);
        EXPECT_EQ(sorted, everyone);
    }
    EXPECT_GE(replays, 1) << "the child never replayed a vignette";

    EXPECT_EQ(errors.find(stage::ERROR_PREFIX), std::string::npos) << errors;
    EXPECT_EQ(store->getInteger(std::string(VER_DAT)), VERSION);
    EXPECT_EQ(store->getString(std::string(LEVELS_DAT) + orv::numberText(VERSION)),
              *orv::serialize(orv::Value::table()));
}

}  // namespace
