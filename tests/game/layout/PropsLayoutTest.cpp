// The props drawn into the backgrounds (their boxes as the asset build records them in props.json)
// against what the game puts over them at the narrowest, the design and the widest screens: the
// corner buttons, the patient's place in the waiting room, and the edges of a 4:3 screen.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/config/DisplayConfig.hpp"
#include "app/config/LobbyConfig.hpp"

namespace {

constexpr float BG_W = 1387, H = 640;
constexpr float WIDTHS[] = {853, 1136, 1387};  // 4:3, the design canvas, 2.17:1
constexpr float BUTTON_POINTS = 150;           // home.png and ailment_list.png, 200 px at 4/3 px a point

struct Box {
    std::string name;
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::vector<Box> propsOf(const nlohmann::json& doc, const std::string& picture) {
    std::vector<Box> out;
    for (const auto& row : doc.at(picture)) {
        const auto& b = row.at("box");
        out.push_back({row.at("name").get<std::string>(), b[0], b[1], b[2], b[3]});
    }
    return out;
}

nlohmann::json readProps() {
    std::ifstream in(std::string(PELU_SOURCE_DIR) + "/res/phone_en_pic/props.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// What the waiting room puts over its background at width W, in background coordinates.
std::vector<Box> lobbyOverlays(float W) {
    const float toBg = (BG_W - W) / 2;  // the background is centred
    const float half = BUTTON_POINTS * lobby::CORNER_SCALE / 2;
    const float by = lobby::CORNER_Y * H;
    std::vector<Box> out;
    for (float x : {lobby::CORNER_X * W, W - lobby::CORNER_X * W})
        out.push_back({"corner button", x + toBg - half, by - half, x + toBg + half, by + half});
    const float px = W / 2 + lobby::PATIENT_AREA_FROM_CENTRE.x + toBg;
    const float py = H / 2 + lobby::PATIENT_AREA_FROM_CENTRE.y;
    out.push_back(
        {"patient", px, py, px + lobby::PATIENT_AREA_SIZE.width, py + lobby::PATIENT_AREA_SIZE.height});
    return out;
}

// Every prop that something over it covers at some width: "prop under overlay at W".
std::vector<std::string> clashes(const std::vector<Box>& props) {
    std::vector<std::string> out;
    for (float W : WIDTHS)
        for (const Box& over : lobbyOverlays(W))
            for (const Box& prop : props)
                if (prop.overlaps(over))
                    out.push_back(prop.name + " under " + over.name + " at " + std::to_string(int(W)));
    return out;
}

// A 4:3 screen shows the middle 853 points: a prop must be wholly inside them or wholly outside.
std::vector<std::string> sliced(const std::vector<Box>& props) {
    const float left = (BG_W - WIDTHS[0]) / 2, right = BG_W - left;
    std::vector<std::string> out;
    for (const Box& p : props) {
        const bool inside = p.x0 >= left && p.x1 <= right;
        const bool outside = p.x1 <= left || p.x0 >= right;
        if (!inside && !outside) out.push_back(p.name);
    }
    return out;
}

}  // namespace

TEST(PropsLayout, NoWaitingRoomPropLiesUnderTheButtonsOrThePatientAtAnyWidth) {
    const auto props = propsOf(readProps(), "lobby_bg.png");
    ASSERT_FALSE(props.empty());
    EXPECT_EQ(clashes(props), std::vector<std::string>{});
}

TEST(PropsLayout, EveryPropOfEveryBackgroundIsWhollyInOrOutOfA4by3Screen) {
    const auto doc = readProps();
    for (const auto& [picture, rows] : doc.items())
        EXPECT_EQ(sliced(propsOf(doc, picture)), std::vector<std::string>{}) << picture;
}

TEST(PropsLayout, APropMovedOntoThePatientsPlaceOrACornerOrTheEdgeIsCaught) {
    auto props = propsOf(readProps(), "lobby_bg.png");
    Box cupboard{"moved cupboard", 830, 65, 960, 271};  // where it stood before, in front of the patient
    Box shelf{"moved shelf", 36, 520, 186, 573};        // under the home button of the widest screens
    Box frame{"moved frame", 230, 440, 320, 530};       // across the edge of a 4:3 screen
    props.insert(props.end(), {cupboard, shelf, frame});
    const auto found = clashes(props);
    EXPECT_NE(std::find(found.begin(), found.end(), "moved cupboard under patient at 853"), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), "moved shelf under corner button at 1387"), found.end());
    EXPECT_EQ(sliced(props), std::vector<std::string>{"moved frame"});
}
