// The props drawn into the backgrounds (their boxes as the asset build records them in props.json)
// against what the game puts over them at the narrowest, the design and the widest screens: the
// corner buttons, the patient's place in the waiting room, and the edges of a 4:3 screen. Where the
// tools wait is checked by the bot's runs (tests/e2e/ReadyPlacesTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/config/FeverConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "support/game/PropsLayout.hpp"

namespace {

using test::LAYOUT_WIDTHS;
using test::PropBox;

constexpr float H = 640;
constexpr float BUTTON_POINTS = 150;  // home.png, back.png and ailment_list.png: 200 px at 4/3 px a point
constexpr float GAUGE_W = 120, GAUGE_H = 240;  // fever_gauge.png: 160 x 320 px

// The fever room's gauge stands at the left of the stage over the wall, wherever the screen's
// edge puts that on the background.
std::vector<std::string> underGauge(const std::vector<PropBox>& props) {
    std::vector<std::string> out;
    for (float W : LAYOUT_WIDTHS) {
        const PropBox gauge = test::onBackground(
            "gauge", {fever::GAUGE_X - GAUGE_W / 2, H / 2 - GAUGE_H / 2, GAUGE_W, GAUGE_H}, W);
        for (const PropBox& prop : props)
            if (prop.overlaps(gauge)) out.push_back(prop.name + " under gauge at " + std::to_string(int(W)));
    }
    return out;
}

const char* feverBackground() {
    return treatment::rowOf("Fever")->background;
}

// What stands over the background at width W: the corner buttons (the lobby's two, a treatment's
// back button) and, in the waiting room, the patient's place.
std::vector<PropBox> overlays(bool lobbyRoom, float W) {
    const float half = BUTTON_POINTS * lobby::CORNER_SCALE / 2;
    const float by = lobby::CORNER_Y * H;
    std::vector<PropBox> out;
    std::vector<float> corners = {lobby::CORNER_X * W};
    if (lobbyRoom) corners.push_back(W - lobby::CORNER_X * W);
    for (float x : corners)
        out.push_back(test::onBackground("corner button", {x - half, by - half, 2 * half, 2 * half}, W));
    if (lobbyRoom) {
        const stage::Vec2 p = stage::Vec2(W / 2, H / 2) + lobby::PATIENT_AREA_FROM_CENTRE;
        out.push_back(test::onBackground(
            "patient", {p.x, p.y, lobby::PATIENT_AREA_SIZE.width, lobby::PATIENT_AREA_SIZE.height}, W));
    }
    return out;
}

// Every prop that something over it covers at some width: "prop under overlay at W".
std::vector<std::string> clashes(const std::vector<PropBox>& props, bool lobbyRoom) {
    std::vector<std::string> out;
    for (float W : LAYOUT_WIDTHS)
        for (const PropBox& over : overlays(lobbyRoom, W))
            for (const PropBox& prop : props)
                if (prop.overlaps(over))
                    out.push_back(prop.name + " under " + over.name + " at " + std::to_string(int(W)));
    return out;
}

// A 4:3 screen shows the middle 853 points: a prop must be wholly inside them or wholly outside.
std::vector<std::string> sliced(const std::vector<PropBox>& props) {
    const float left = (test::BACKGROUND_WIDTH - LAYOUT_WIDTHS[0]) / 2, right = test::BACKGROUND_WIDTH - left;
    std::vector<std::string> out;
    for (const PropBox& p : props) {
        const bool inside = p.x0 >= left && p.x1 <= right;
        const bool outside = p.x1 <= left || p.x0 >= right;
        if (!inside && !outside) out.push_back(p.name);
    }
    return out;
}

}  // namespace

TEST(PropsLayout, EveryBackgroundRecordsItsProps) {
    const auto doc = test::readProps();
    EXPECT_FALSE(test::propsOf(doc, lobby::BACKGROUND).empty());
    for (const auto& row : treatment::demoConfig)
        EXPECT_FALSE(test::propsOf(doc, row.background).empty()) << row.background;
}

TEST(PropsLayout, NoPropLiesUnderACornerButtonOrTheWaitingPatientAtAnyWidth) {
    const auto doc = test::readProps();
    EXPECT_EQ(clashes(test::propsOf(doc, lobby::BACKGROUND), true), std::vector<std::string>{});
    for (const auto& row : treatment::demoConfig)
        EXPECT_EQ(clashes(test::propsOf(doc, row.background), false), std::vector<std::string>{})
            << row.background;
}

TEST(PropsLayout, NothingOfTheFeverRoomHidesBehindItsGaugeAtAnyWidth) {
    auto props = test::propsOf(test::readProps(), feverBackground());
    EXPECT_EQ(underGauge(props), std::vector<std::string>{});
    props.push_back({"moved lamp", 400, 380, 470, 460});  // beside the bed, where the gauge stands at 4:3
    EXPECT_EQ(underGauge(props), std::vector<std::string>{"moved lamp under gauge at 853"});
}

TEST(PropsLayout, EveryPropOfEveryBackgroundIsWhollyInOrOutOfA4by3Screen) {
    const auto doc = test::readProps();
    for (const auto& [picture, rows] : doc.at("backgrounds").items())
        EXPECT_EQ(sliced(test::propsOf(doc, picture)), std::vector<std::string>{}) << picture;
}

TEST(PropsLayout, APropMovedOntoThePatientsPlaceACornerOrTheEdgeIsCaught) {
    auto props = test::propsOf(test::readProps(), lobby::BACKGROUND);
    props.push_back({"moved cupboard", 830, 65, 960, 271});  // where it stood before, behind the patient
    props.push_back({"moved shelf", 36, 520, 186, 573});     // under the home button of the widest screens
    props.push_back({"moved frame", 230, 440, 320, 530});    // across the edge of a 4:3 screen
    // The frame clashes with nothing over it: only the 4:3 edge catches it.
    EXPECT_EQ(clashes(props, true), (std::vector<std::string>{
                                        "moved cupboard under patient at 853",
                                        "moved shelf under corner button at 1136",
                                        "moved cupboard under patient at 1136",
                                        "moved shelf under corner button at 1387",
                                        "moved cupboard under patient at 1387",
                                    }));
    EXPECT_EQ(sliced(props), std::vector<std::string>{"moved frame"});
}
