// The props drawn into the backgrounds (their boxes as the asset build records them in props.json)
// against what the game puts over them at the narrowest, the design and the widest screens: the
// corner buttons, the fever gauge, the patient's place in the waiting room and its way in, and the edges of
// the common screen shapes. Where the tools wait and where the treatments' patients stand is checked by the
// bot's runs (tests/e2e/ReadyPlacesTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/characters/IllnessAnimal.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/config/FeverConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/scenes/SelScene.hpp"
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

// A screen W points wide shows the middle W points: a prop must be wholly inside them or wholly
// outside.
std::vector<std::string> sliced(const std::vector<PropBox>& props, float W) {
    const float left = (test::BACKGROUND_WIDTH - W) / 2, right = test::BACKGROUND_WIDTH - left;
    std::vector<std::string> out;
    for (const PropBox& p : props) {
        const bool inside = p.x0 >= left && p.x1 <= right;
        const bool outside = p.x1 <= left || p.x0 >= right;
        if (!inside && !outside) out.push_back(p.name + " at " + std::to_string(int(W)));
    }
    return out;
}

// The waiting patient's box at every moment of its visit, at screen width W: the walk in a straight
// line from where it waits off-screen to its place, and its step aside while its vignette shows.
std::vector<PropBox> patientWay(float W) {
    const float saved = CONFIG_SCREEN_WIDTH;
    CONFIG_SCREEN_WIDTH = W;
    const stage::Vec2 from = IllnessAnimal::entryPosition(), to = IllnessAnimal::roomPosition();
    CONFIG_SCREEN_WIDTH = saved;
    const stage::Rect box = test::armatureBox(lobby::PATIENT_ARMATURE, IllnessAnimal::SCALE, true);
    std::vector<stage::Vec2> feet;
    constexpr int STEPS = 80;
    for (int i = 0; i <= STEPS; ++i)
        feet.push_back(from + (to - from) * (float(i) / STEPS));
    for (int i = 1; i <= 5; ++i)
        feet.push_back(to + stage::Vec2(SelScene::PATIENT_SHIFT * i / 5, 0));
    std::vector<PropBox> out;
    for (stage::Vec2 p : feet)
        out.push_back(test::onBackground("patient", {p + box.origin, box.size}, W));
    return out;
}

// Every prop that the patient, on screen, is drawn over while it stands behind it:
// "prop in front of the arriving patient at W", once per width.
std::vector<std::string> wayClashes(const std::vector<PropBox>& props) {
    std::vector<std::string> out;
    for (float W : test::COMMON_WIDTHS)
        for (const PropBox& prop : props) {
            const PropBox seen = prop.visibleAt(W);
            if (seen.x1 <= seen.x0) continue;
            for (const PropBox& patient : patientWay(W))
                if (test::standsInFrontOf(seen, patient)) {
                    out.push_back(prop.name + " in front of the arriving patient at " +
                                  std::to_string(int(W)));
                    break;
                }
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

TEST(PropsLayout, EveryPropIsWhollyInOrOutOfTheCommonScreenShapes) {
    const auto doc = test::readProps();
    // Every room at 4:3; the waiting room, where the child spends the most time, at every common shape.
    for (const auto& [picture, rows] : doc.at("backgrounds").items())
        EXPECT_EQ(sliced(test::propsOf(doc, picture), LAYOUT_WIDTHS[0]), std::vector<std::string>{})
            << picture;
    for (float W : test::COMMON_WIDTHS)
        EXPECT_EQ(sliced(test::propsOf(doc, lobby::BACKGROUND), W), std::vector<std::string>{}) << W;
}

TEST(PropsLayout, NoWaitingRoomPropStandsInFrontOfThePatientOnItsWayIn) {
    EXPECT_EQ(wayClashes(test::propsOf(test::readProps(), lobby::BACKGROUND)), std::vector<std::string>{});
}

TEST(PropsLayout, APropMovedOntoThePatientsPlaceACornerOrTheEdgeIsCaught) {
    auto props = test::propsOf(test::readProps(), lobby::BACKGROUND);
    props.push_back({"moved cupboard", 830, 65, 960, 271});  // where it once stood, behind the patient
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
    EXPECT_EQ(sliced(props, LAYOUT_WIDTHS[0]), std::vector<std::string>{"moved frame at 853"});
}

TEST(PropsLayout, APropOnThePatientsWayInOrCutByACommonShapeIsCaught) {
    const std::vector<PropBox> props = {
        {"cupboard beside the place", 975, 65, 1105, 271},  // where the patient walks past it
        {"chest by the right edge", 1100, 20, 1220, 140},   // low, but cut at 4:3, 3:2 and 16:10
        {"frame high on the wall", 1000, 540, 1100, 600},   // passed in front of: further back
        {"bench at the wall", 900, 380, 1100, 480},         // likewise
    };
    EXPECT_EQ(wayClashes(props), (std::vector<std::string>{
                                     "cupboard beside the place in front of the arriving patient at 853",
                                     "cupboard beside the place in front of the arriving patient at 960",
                                     "cupboard beside the place in front of the arriving patient at 1024",
                                     "cupboard beside the place in front of the arriving patient at 1136",
                                     "cupboard beside the place in front of the arriving patient at 1280",
                                     "cupboard beside the place in front of the arriving patient at 1387",
                                 }));
    std::vector<std::string> cut;
    for (float W : test::COMMON_WIDTHS)
        for (const std::string& s : sliced(props, W))
            cut.push_back(s);
    EXPECT_EQ(cut,
              (std::vector<std::string>{"chest by the right edge at 853", "chest by the right edge at 960",
                                        "chest by the right edge at 1024"}));
}

TEST(PropsLayout, APropMovedOntoATreatmentPatientIsCaughtOneBesideOrBehindItIsNot) {
    const PropBox patient = {"patient", 442, 110, 787, 447};  // the fennec's box in its room
    struct Case {
        PropBox prop;
        bool inFront, hidden;
    };
    const Case cases[] = {
        {{"plant moved onto it", 500, 100, 700, 300}, false, true},
        {{"stool in front of its feet", 600, 20, 700, 150}, true, false},
        {{"cabinet beside it", 290, 96, 516, 392}, false, false},
        {{"window behind its head", 274, 314, 606, 540}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::standsInFrontOf(c.prop, patient), c.inFront) << c.prop.name;
        EXPECT_EQ(test::mostlyHiddenBy(c.prop, patient), c.hidden) << c.prop.name;
    }
}
