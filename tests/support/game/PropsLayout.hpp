// PropsLayout: the boxes of the props drawn into each background, as the asset build records them in
// res/phone_en_pic/props.json (background coordinates: x from the picture's left edge, y up), and
// the widths the layout is checked at, and the rules that say when a figure drawn over a prop reads
// as colliding with it. A background is 1387 points wide and drawn centred, so at screen width W a
// screen x is x + (1387 - W) / 2 in it.
#pragma once

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace test {

inline constexpr float BACKGROUND_WIDTH = 1387;
inline constexpr float LAYOUT_WIDTHS[] = {853, 1136, 1387};  // 4:3, the design canvas, 2.17:1
// The shapes screens commonly have: 4:3, 3:2, 16:10, 16:9, 18:9 (2:1) and 19.5:9 (2.17:1).
inline constexpr float COMMON_WIDTHS[] = {853, 960, 1024, 1136, 1280, 1387};

struct PropBox {
    std::string name;
    float x0, y0, x1, y1;
    bool overlaps(const PropBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    float area() const { return (x1 - x0) * (y1 - y0); }
    // The part of this box that o covers; zero when they do not meet.
    float coveredBy(const PropBox& o) const {
        if (!overlaps(o)) return 0;
        return (std::min(x1, o.x1) - std::max(x0, o.x0)) * (std::min(y1, o.y1) - std::max(y0, o.y0));
    }
    // What a screen W points wide shows of the box (nothing: x1 <= x0).
    PropBox visibleAt(float W) const {
        const float left = (BACKGROUND_WIDTH - W) / 2;
        return {name, std::max(x0, left), y0, std::min(x1, left + W), y1};
    }
};

// A figure drawn over the room (its box in background coordinates, y0 its feet) reads as colliding
// with a prop it overlaps when the prop stands nearer the viewer than the figure's feet: the figure
// is behind it in the room but drawn in front of it, so it seems to stand on or inside it. A prop
// further back (a bench against the wall, a picture on it) is simply passed in front of, and one
// whose foot is within DEPTH_SLACK of the figure's stands beside it on the same floor line (an
// armature's box holds its pictures' clear margins, so boxes of neighbours may meet).
inline constexpr float DEPTH_SLACK = 20;
inline bool standsInFrontOf(const PropBox& prop, const PropBox& figure) {
    return prop.overlaps(figure) && prop.y0 < figure.y0 - DEPTH_SLACK;
}

// A figure that stays put also must not hide most of a prop: a plant or a shelf more than half
// behind a patient reads as the patient standing in it.
inline bool mostlyHiddenBy(const PropBox& prop, const PropBox& figure) {
    return prop.coveredBy(figure) > prop.area() / 2;
}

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

// The box of an armature of res/phone_en_pic/NAME.json (its first armature's bounds: every bone's
// display at rest) around its registration point, in points at the given design scale, mirrored
// when flipped.
inline stage::Rect armatureBox(const std::string& name, float designScale, bool flipped) {
    std::ifstream in(std::string(PELU_SOURCE_DIR) + "/res/phone_en_pic/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    const auto b = nlohmann::json::parse(text.str()).at("armatures").at(0).at("bounds");
    const float k = 0.75f * designScale;  // armature units are texture pixels, 4/3 to a point
    float x = b[0].get<float>() * k;
    const float w = b[2].get<float>() * k;
    if (flipped) x = -x - w;
    return {x, b[1].get<float>() * k, w, b[3].get<float>() * k};
}

// A screen rectangle at screen width W in the centred background's coordinates.
inline PropBox onBackground(const std::string& name, const stage::Rect& r, float W) {
    const float shift = (BACKGROUND_WIDTH - W) / 2;
    return {name, r.getMinX() + shift, r.getMinY(), r.getMaxX() + shift, r.getMaxY()};
}

}  // namespace test
