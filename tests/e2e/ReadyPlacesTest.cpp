// Where the tools wait for the finger and where the patient stands, against the props drawn into the
// treatment rooms: the bot plays every treatment at the narrowest, the design and the widest
// screens. Each tool that reaches its ready place (DemoBase::readyTools) must stand clear of every
// prop its room's background records in props.json; the patient (its armature's box of shown bones
// as posed when the first tool is handed over) must neither be drawn over a prop that stands nearer than its
// feet nor hide most of one. With PELU_LAYOUT_OUT set to a file, the boxes found are appended to it, one line
// each ("background width x0 y0 x1 y1 tool|patient", background coordinates), for
// assets/tools/layout_sheet.py to draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/config/DisplayConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/core/Director.hpp"
#include "support/game/BotRunFixture.hpp"
#include "support/game/PropsLayout.hpp"

namespace {

// The figure's box as drawn at screen width W: its bones whose display shows, leaving out those at
// opacity 0 (a rig may carry a tool that waits unseen until its step).
test::PropBox drawnBox(const stage::Armature& figure, float W) {
    bool have = false;
    stage::Rect box;
    for (const auto& bone : figure.getBones()) {
        if (bone->getDrawnOpacity() == 0) continue;
        const auto r = figure.getBoneWorldRect(bone->getName());
        if (!r) continue;
        box = have ? box.unionWithRect(*r) : *r;
        have = true;
    }
    return test::onBackground("patient", box, W);
}

class ReadyPlaces : public test::BotRunFixture, public ::testing::WithParamInterface<float> {
  protected:
    void SetUp() override {
        BotRunFixture::SetUp();
        const float W = GetParam();
        stage::Director::instance().setFrameSize(static_cast<int>(W), 640);
        CONFIG_SCREEN_WIDTH = stage::Director::instance().getVisibleSize().width;
        startRun(11, 5);
    }
};

}  // namespace

TEST_P(ReadyPlaces, NoToolWaitsOverAPropOfItsRoomAndNoPatientStandsBehindOne) {
    const float W = GetParam();
    ASSERT_FLOAT_EQ(stage::Director::instance().getVisibleSize().width, W);
    const auto doc = test::readProps();
    enterLobby();
    for (int patient = 1; patient <= lobby::PATIENT_COUNT; ++patient) {
        const treatment::DemoRow& row = treatment::demoRow(patient);
        const auto props = test::propsOf(doc, row.background);
        TreatmentGame* before = lobby()->getCure();  // the lobby keeps the last one
        lobby()->setLevel(patient);
        ASSERT_TRUE(playUntil([&] { return lobby()->getCure() != before; }, 25)) << row.game;
        auto* game = dynamic_cast<DemoBase*>(lobby()->getCure());
        ASSERT_NE(game, nullptr);
        const char* out = std::getenv("PELU_LAYOUT_OUT");
        std::ofstream places;
        if (out) places.open(out, std::ios::app);
        std::set<const stage::Node*> checked;
        std::vector<std::string> clashes;
        auto record = [&](const test::PropBox& box) {
            if (places.is_open())
                places << row.background << ' ' << W << ' ' << box.x0 << ' ' << box.y0 << ' ' << box.x1 << ' '
                       << box.y1 << ' ' << box.name << '\n';
        };
        bool patientSeen = false;
        auto watch = [&] {
            for (const auto& tool : game->readyTools()) {
                if (!checked.insert(tool.get()).second) continue;
                const test::PropBox box = test::onBackground("tool", tool->getCascadeBoundingBox(), W);
                record(box);
                for (const test::PropBox& prop : props)
                    if (box.overlaps(prop)) clashes.push_back(prop.name);
            }
            // The patient has faded in and settled by the time the first tool waits for the finger.
            if (!patientSeen && !checked.empty() && game->animal) {
                patientSeen = true;
                const test::PropBox box = drawnBox(*game->animal, W);
                record(box);
                for (const test::PropBox& prop : props) {
                    const test::PropBox seen = prop.visibleAt(W);
                    if (seen.x1 <= seen.x0) continue;
                    if (test::standsInFrontOf(seen, box))
                        clashes.push_back(prop.name + " in front of the patient");
                    if (test::mostlyHiddenBy(seen, box))
                        clashes.push_back(prop.name + " hidden by the patient");
                }
            }
            return game->hasWon();
        };
        ASSERT_TRUE(playUntil(watch, 120)) << "the bot did not cure " << row.game;
        EXPECT_FALSE(checked.empty()) << row.game << ": no tool reported ready";
        EXPECT_EQ(clashes, std::vector<std::string>{}) << row.game << " at width " << W;
        // The celebration, then the next patient comes in; the panel calls the one wanted.
        ASSERT_TRUE(playUntil([this] { return lobby()->isCelebrating(); }, 5));
        ASSERT_TRUE(playUntil([this] { return !lobby()->isCelebrating(); }, 10));
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ReadyPlaces, ::testing::ValuesIn(test::LAYOUT_WIDTHS),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return "width" + std::to_string(static_cast<int>(info.param));
                         });
