// PropsLayout: the boxes of the props drawn into each background, as the asset build records them in
// res/phone_en_pic/props.json (background coordinates: x from the picture's left edge, y up), and
// the widths the layout is checked at. A background is 1387 points wide and drawn centred, so at
// screen width W a screen x is x + (1387 - W) / 2 in it.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace test {

inline constexpr float BACKGROUND_WIDTH = 1387;
inline constexpr float LAYOUT_WIDTHS[] = {853, 1136, 1387};  // 4:3, the design canvas, 2.17:1

struct PropBox {
    std::string name;
    float x0, y0, x1, y1;
    bool overlaps(const PropBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

inline nlohmann::json readProps() {
    std::ifstream in(std::string(PELU_SOURCE_DIR) + "/res/phone_en_pic/props.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The props of one background; none when the art records none for it.
inline std::vector<PropBox> propsOf(const nlohmann::json& doc, const std::string& picture) {
    std::vector<PropBox> out;
    const auto& backgrounds = doc.at("backgrounds");
    if (!backgrounds.contains(picture)) return out;
    for (const auto& row : backgrounds.at(picture)) {
        const auto& b = row.at("box");
        out.push_back({row.at("name").get<std::string>(), b[0], b[1], b[2], b[3]});
    }
    return out;
}

// A screen rectangle at screen width W in the centred background's coordinates.
inline PropBox onBackground(const std::string& name, const stage::Rect& r, float W) {
    const float shift = (BACKGROUND_WIDTH - W) / 2;
    return {name, r.getMinX() + shift, r.getMinY(), r.getMaxX() + shift, r.getMaxY()};
}

}  // namespace test
