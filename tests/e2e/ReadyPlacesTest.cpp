// Where the tools wait for the finger, against the props drawn into the treatment rooms: the bot
// plays every treatment at the narrowest, the design and the widest screens, and each tool that
// reaches its ready place (DemoBase::readyTools) must stand clear of every prop its room's
// background records in props.json. With PELU_LAYOUT_OUT set to a file, the ready places found
// are appended to it, one line each ("background width x0 y0 x1 y1", background coordinates), for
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
#include "engine/core/Director.hpp"
#include "support/game/BotRunFixture.hpp"
#include "support/game/PropsLayout.hpp"

namespace {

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

TEST_P(ReadyPlaces, NoToolWaitsOverAPropOfItsRoom) {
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
        auto watch = [&] {
            for (const auto& tool : game->readyTools()) {
                if (!checked.insert(tool.get()).second) continue;
                const test::PropBox box = test::onBackground("tool", tool->getCascadeBoundingBox(), W);
                if (places.is_open())
                    places << row.background << ' ' << W << ' ' << box.x0 << ' ' << box.y0 << ' ' << box.x1
                           << ' ' << box.y1 << '\n';
                for (const test::PropBox& prop : props)
                    if (box.overlaps(prop)) clashes.push_back(prop.name);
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
