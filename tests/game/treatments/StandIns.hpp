// Stand-in assets for the treatment games, written once per test program into a temporary folder
// laid out like res/ (phone_en_pic/, music_en/): every picture, armature (with its sheet) and sound
// the three treatments name, drawn as simple flat shapes at the sizes the layout is written for.
// useStandIns() puts the folder at the end of the search paths, so the game's own files win
// wherever they exist.
//
// Geometry that the games and tests rely on (points unless noted; armature units are texture
// pixels, shown at the figure's engine scale):
//   trip_blood.png, trip_dirt.png    141 × 171, the wiped overlays; the blood covers all but its
//                                    rounded corners, the dirt is an ellipse
//   trip_cotton_bud.png              51 × 351, cotton tip in the top 101 points
//   trip_plaster_*.png, outline      150 × 60
//   eye_patient                      eyes centred at (-143, 173) and (161, 173) units; the four
//                                    ailment bones there, 70 units across
//   bump_patient                     bump at (0, 690) units, ice-bag bone at (0, 790)
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/config/BumpHeadConfig.hpp"
#include "app/config/EyeConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/TripConfig.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"

namespace treat_test {

// --- drawing --------------------------------------------------------------------------------

using Inside = std::function<bool(float x, float y)>;  // pixel centres, y down from the top

// Tests each pixel at its centre, hence the + 0.5, and writes the colour over whatever was there.
// The order of paint calls is therefore the order of layers.
inline void paint(stage::Image& image, const Inside& inside, stage::Color4B colour) {
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (inside(x + 0.5f, y + 0.5f)) image.setPixel(x, y, colour);
}
// Builds the test (dx/rx)² + (dy/ry)² ≤ 1, with the edge counted as inside. Everything is captured
// by value because the returned function outlives the call. The radii are divisors and must not be
// zero.
inline Inside ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}
inline Inside roundRect(float x0, float y0, float w, float h, float r) {
    return [=](float x, float y) {
        if (x < x0 || y < y0 || x > x0 + w || y > y0 + h) return false;
        // Finds the nearest point of the rectangle shrunk by r on each side and accepts pixels
        // within r of it; along the straight edges this changes nothing, at the corners it cuts an
        // arc. For a 100 × 100 square at the origin with r = 30, (10, 10) is nearest to (30, 30),
        // squared distance 800 ≤ 900, so inside; (5, 5) gives 1250 and is outside.
        float cx = std::clamp(x, x0 + r, x0 + w - r), cy = std::clamp(y, y0 + r, y0 + h - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}
// A shape with a dark outline of width `line` pixels.
inline void outlined(stage::Image& image, const std::function<Inside(float grow)>& shape, stage::Color4B fill,
                     float line = 4) {
    // The shape is asked for twice: grown by `line` in dark, then at its true size on top, which
    // leaves a dark band of that width. Callers inset the shape by at least `line`, or the band
    // would be cut off at the picture's edge. The shape function is used only during this call, so
    // it may capture the caller's locals by reference.
    paint(image, shape(line), {58, 36, 56, 255});
    paint(image, shape(0), fill);
}
// Pixels of a picture of that many points.
inline int px(float points) {
    // One pixel is 0.75 points, rounded to the nearest: 141 × 171 points become 188 × 228 pixels,
    // and a background of 1387 × 640 becomes 1849 × 853.
    return static_cast<int>(std::lround(points / 0.75f));
}

// --- the pictures ---------------------------------------------------------------------------

struct Picture {
    // A file name inside phone_en_pic/, used exactly as the config constant gives it.
    std::string name;
    float width, height;  // points
    // Gets an image already made at px(width) × px(height), so it works in pixels and takes its
    // measures from the image, not from the two fields above.
    std::function<void(stage::Image&)> draw;
};

// The local helpers below each return a drawing function that captures its colours by value, since
// it runs only later, when the folder is written. A picture that a config newly names needs an
// entry here with its size in points.
inline std::vector<Picture> pictures() {
    using C = stage::Color4B;
    auto blob = [](C colour, float grow0 = 0) {
        return [=](stage::Image& im) {
            float w = float(im.getWidth()), h = float(im.getHeight());
            // The 4-pixel inset equals the default outline, so the grown ellipse just touches the
            // edges of the picture.
            outlined(
                im,
                [&](float g) { return ellipse(w / 2, h / 2, w / 2 - 4 + g - grow0, h / 2 - 4 + g - grow0); },
                colour);
        };
    };
    auto pad = [](C colour) {
        return [=](stage::Image& im) {
            float w = float(im.getWidth()), h = float(im.getHeight());
            outlined(
                im, [&](float g) { return roundRect(4 - g, 4 - g, w - 8 + 2 * g, h - 8 + 2 * g, 18 + g); },
                colour);
            // A pale pane over the middle 30 % of the width and 50 % of the height, painted last
            // so that it lies on the coloured body.
            paint(im, roundRect(w * 0.35f, h * 0.25f, w * 0.3f, h * 0.5f, 8), {255, 240, 245, 255});
        };
    };
    auto background = [](C wall, C floor) {
        return [=](stage::Image& im) {
            // The wall fills everything first and the floor covers what lies below 62 % of the
            // height: at 853 pixels the limit is 528.86, so the floor starts at row 529.
            im.fill(wall);
            float h = float(im.getHeight());
            paint(
                im, [=](float, float y) { return y > h * 0.62f; }, floor);
        };
    };
    auto dashed = [](bool round) {
        return [=](stage::Image& im) {
            float w = float(im.getWidth()), h = float(im.getHeight());
            // The outline is what lies inside `outer` (inset 2) but outside `inner` (inset 8), a
            // band 6 pixels wide.
            Inside outer =
                round ? ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2) : roundRect(2, 2, w - 4, h - 4, 16);
            Inside inner =
                round ? ellipse(w / 2, h / 2, w / 2 - 8, h / 2 - 8) : roundRect(8, 8, w - 16, h - 16, 10);
            paint(im,
                  [&](float x, float y) {
                      // Cuts the band into dashes with diagonal stripes 14 pixels wide along x +
                      // y: a sum of 10 gives stripe 0 and is painted, 20 gives stripe 1 and stays
                      // clear, 30 gives stripe 2 and is painted again.
                      return outer(x, y) && !inner(x, y) && (int(std::floor((x + y) / 14)) % 2 == 0);
                  },
                  {255, 255, 255, 255});
        };
    };
    // Widths and heights are in points. The demoConfig indices are tied to the rigs below: entry 1
    // is the elephant with the sore eyes, entry 2 the bear with the bump.
    std::vector<Picture> list = {
        {treatment::demoConfig[0].background, 1387, 640,
         background({205, 238, 251, 255}, {186, 226, 180, 255})},
        {treatment::demoConfig[1].background, 1387, 640,
         background({214, 240, 226, 255}, {240, 222, 184, 255})},
        {treatment::demoConfig[2].background, 1387, 640,
         background({232, 224, 250, 255}, {240, 222, 184, 255})},
        {trip::LEG, 520, 300,
         [](stage::Image& im) {
             float w = float(im.getWidth()), h = float(im.getHeight());
             // The leg is a lying bar over the middle 60 % of the height: 520 × 300 points are 693
             // × 400 pixels, so it runs from row 80 to row 320 with clear space above and below.
             outlined(im,
                      [&](float g) {
                          return roundRect(6 - g, h * 0.2f - g, w - 12 + 2 * g, h * 0.6f + 2 * g, 80 + g);
                      },
                      {196, 140, 96, 255});
         }},
        {trip::WATER, 141, 171,
         [](stage::Image& im) {
             // Alpha 150 keeps the water see-through, so what lies under it still shows.
             paint(im,
                   ellipse(im.getWidth() / 2.f, im.getHeight() / 2.f, im.getWidth() / 2.f - 2,
                           im.getHeight() / 2.f - 2),
                   {150, 210, 255, 150});
         }},
        {trip::WOUND, 90, 60, blob({240, 110, 120, 255})},
        {trip::COTTON_BUD, 51, 351,
         [](stage::Image& im) {
             float w = float(im.getWidth()), h = float(im.getHeight());
             // The tip's share of the height is kept as the ratio 101 / 351: of 468 pixels it
             // takes about 134.7, which is 101 points again.
             float tip = h * 101 / 351;
             // The stick starts at 60 % of the tip's height and is painted first, so the tip
             // covers its upper end and no gap shows between them.
             paint(im, roundRect(w / 2 - 8, tip * 0.6f, 16, h - tip * 0.6f - 2, 6), {120, 170, 230, 255});
             outlined(im, [&](float g) { return ellipse(w / 2, tip / 2, w / 2 - 4 + g, tip / 2 - 4 + g); },
                      {255, 255, 255, 255});
         }},
        {trip::BLOODSTAIN, 141, 171,
         [](stage::Image& im) {
             float w = float(im.getWidth()), h = float(im.getHeight());
             // Covers the whole picture except for corners of 30 pixels, so nearly every pixel has
             // something to wipe.
             paint(im, roundRect(0, 0, w, h, 30), {170, 30, 40, 230});
         }},
        {trip::DISINFECTANT, 240, 240,
         [](stage::Image& im) {
             float w = float(im.getWidth());
             // A bottle lying from the lower right up to its sponge at the top-left corner.
             outlined(im,
                      [&](float g) {
                          // The inner function captures by value because it is returned and used
                          // after this call, when `g` no longer exists; the outer one may use
                          // references.
                          return [=](float x, float y) {
                              // Coordinates turned by 45°: u runs from the top-left corner to the
                              // lower right, v across it. A rectangle in u and v is thus a slanted
                              // bottle. At 320 pixels it is centred at u ≈ 266, about 134 to
                              // either side along u and 51 across.
                              float u = (x + y) / std::sqrt(2.f), v = (x - y) / std::sqrt(2.f);
                              float cu = w / std::sqrt(2.f) + 40, cv = 0;
                              return std::abs(u - cu) < w * 0.42f + g && std::abs(v - cv) < w * 0.16f + g;
                          };
                      },
                      {110, 200, 120, 255});
             // Painted after the bottle, close to the top-left corner: at 320 pixels the centre is
             // (44.8, 44.8) and the radius 41.6.
             outlined(im,
                      [&](float g) { return ellipse(w * 0.14f, w * 0.14f, w * 0.13f + g, w * 0.13f + g); },
                      {255, 220, 120, 255});
         }},
        {trip::SECOND_OVERLAY, 141, 171,
         [](stage::Image& im) {
             // Radii of exactly half the size, so the ellipse touches all four edges and only the
             // corners stay clear.
             paint(im,
                   ellipse(im.getWidth() / 2.f, im.getHeight() / 2.f, im.getWidth() / 2.f,
                           im.getHeight() / 2.f),
                   {120, 150, 60, 255});
         }},
        {trip::BIG_STONE, 45, 36, blob({150, 150, 160, 255})},
        {trip::MIN_STONE, 27, 24, blob({170, 165, 175, 255})},
        {trip::BIG_TREE, 90, 30, pad({140, 95, 50, 255})},
        {trip::MIN_TREE, 60, 21, pad({160, 110, 60, 255})},
        {trip::TRAY, 150, 360,
         [](stage::Image& im) {
             float w = float(im.getWidth()), h = float(im.getHeight());
             outlined(im,
                      [&](float g) { return roundRect(4 - g, 4 - g, w - 8 + 2 * g, h - 8 + 2 * g, 24 + g); },
                      {200, 230, 250, 255});
         }},
        {trip::DOTTED_LINE, 150, 60, dashed(false)},
        {bumphead::DOTTED_LINE, 120, 110, dashed(true)},
    };
    const C plasterColours[] = {{250, 214, 165, 255},
                                {255, 190, 200, 255},
                                {190, 225, 255, 255},
                                {210, 245, 190, 255},
                                {255, 235, 150, 255}};
    // Plaster i takes colour i, so woundplastConfig may hold at most as many entries as
    // plasterColours; a longer config needs more colours first.
    for (std::size_t i = 0; i < trip::woundplastConfig.size(); ++i)
        list.push_back({trip::woundplastConfig[i].picture, 150, 60, pad(plasterColours[i])});
    return list;
}

// --- the armatures --------------------------------------------------------------------------

struct Part {
    // The full frame name is the rig's name, an underscore, this suffix and ".png". writeSheet()
    // builds it that way, and the bones in rigs() must spell it the same to find their picture.
    std::string name;   // frame name suffix
    int width, height;  // pixels = armature units
    stage::Color4B colour;
    // True draws an ellipse, false a rectangle with rounded corners.
    bool round = true;
};
struct Rig {
    std::string name;
    std::vector<Part> parts;
    // Goes between the brackets of the JSON file unchanged, so the entries must already be joined
    // with commas and have none at the end.
    std::string bones;      // JSON array body
    std::string movements;  // JSON array body
};

// One JSON object with a single display. Names are put in without escaping and so must not contain
// quotes or backslashes. Where bones overlap, a higher z lies in front.
inline std::string bone(const std::string& name, const std::string& frame, float x, float y, int z,
                        const std::string& parent = "") {
    return R"({"name": ")" + name + R"(", "parent": ")" + parent + R"(", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + R"(, "z": )" + std::to_string(z) +
           R"(, "displays": [{"type": "frame", "name": ")" + frame + R"("}]})";
}
// A movement of `length` frames at 24 fps; tracks is a JSON object body.
inline std::string movement(const std::string& name, int length, bool loop, const std::string& tracks = "") {
    // At 24 frames a second a length of 24 lasts 1 s, 12 half a second and 6 a quarter. Without
    // tracks the object is empty and no bone is keyed.
    return R"({"name": ")" + name + R"(", "fps": 24, "length": )" + std::to_string(length) + R"(, "loop": )" +
           (loop ? "true" : "false") + R"(, "tracks": {)" + tracks + "}}";
}
// Each entry is the inside of one key object without its braces: bone "body" with the entry
// "frame": 0 becomes "body": [{"frame": 0}]. Several tracks are joined by the caller with commas.
inline std::string keys(const std::string& bone, const std::vector<std::string>& frames) {
    std::string out = "\"" + bone + "\": [";
    for (std::size_t i = 0; i < frames.size(); ++i)
        out += (i ? ", {" : "{") + frames[i] + "}";
    return out + "]";
}

// Each block below describes one figure: parts with pixel sizes, bones that place them, and the
// movements the game plays by name. Movement and bone names come from the config where it has
// them, so a renamed constant carries over, but a new one needs its own entry here.
inline std::vector<Rig> rigs() {
    using namespace std::string_literals;
    std::vector<Rig> list;
    {
        // The elephant: sits, eyes at (-143, 173) and (161, 173).
        const std::string n = treatment::demoConfig[1].armature;
        // Must give the same names as writeSheet() does for the parts. It holds `n` by reference
        // and is used only inside this block.
        auto f = [&](const char* part) { return n + "_" + part + ".png"; };
        // A 2 % stretch and back over one second. The first and last keys are equal, so the loop
        // has no jump.
        auto breathe = keys("body", {R"("frame": 0, "scaleY": 1)", R"("frame": 12, "scaleY": 1.02)",
                                     R"("frame": 24, "scaleY": 1)"});
        // The body is 400 high and centred at y = 200, so the figure stands on y = 0. Ears lie
        // behind it at z -1, eyes in front at 1, and over each eye the sore (2) and the red (3) at
        // the same centre. No movement has a track for these ailment bones, so playing one doesn't
        // key them. The smile is a hop of 30 units that ends where it began.
        list.push_back(
            {n,
             {{"body", 520, 400, {170, 190, 215, 255}},
              {"ear", 220, 260, {255, 170, 190, 255}},
              {"eye", 64, 64, {255, 255, 255, 255}},
              {"sore", 76, 76, {230, 60, 70, 200}},
              {"red", 50, 50, {255, 120, 60, 220}}},
             bone("body", f("body"), 0, 200, 0) + "," + bone("earL", f("ear"), -250, 230, -1) + "," +
                 bone("earR", f("ear"), 270, 230, -1) + "," + bone("eyeL", f("eye"), -143, 173, 1) + "," +
                 bone("eyeR", f("eye"), 161, 173, 1) + "," +
                 bone(eye::LEFT_EYE_BONES[0], f("sore"), -143, 173, 2) + "," +
                 bone(eye::LEFT_EYE_BONES[1], f("red"), -143, 173, 3) + "," +
                 bone(eye::RIGHT_EYE_BONES[0], f("sore"), 161, 173, 2) + "," +
                 bone(eye::RIGHT_EYE_BONES[1], f("red"), 161, 173, 3),
             movement(eye::PATIENT_IDLE, 24, true, breathe) + "," +
                 movement(eye::PATIENT_LEFT, 12, false,
                          keys("earL", {R"("frame": 0, "rotation": 0)", R"("frame": 6, "rotation": -15)",
                                        R"("frame": 12, "rotation": 0)"})) +
                 "," +
                 movement(eye::PATIENT_RIGHT, 12, false,
                          keys("earR", {R"("frame": 0, "rotation": 0)", R"("frame": 6, "rotation": 15)",
                                        R"("frame": 12, "rotation": 0)"})) +
                 "," + movement(eye::PATIENT_CURED, 24, false, breathe) + "," +
                 movement(eye::PATIENT_SMILE, 24, false,
                          keys("body", {R"("frame": 0, "y": 0)", R"("frame": 12, "y": 30)",
                                        R"("frame": 24, "y": 0)"})) +
                 "," + movement(eye::PATIENT_AFTER_SMILE, 24, true, breathe)});
    }
    {
        const std::string n = eye::BOTTLE;
        // The cap hangs at the lower end: the bottle reaches down to y = -65 and the cap spans -95
        // to -55, overlapping it by 10 with the cap in front. Squeezing loops every half second;
        // the rest movement has no tracks.
        list.push_back(
            {n,
             {{"bottle", 70, 130, {255, 255, 255, 255}, false}, {"cap", 30, 40, {90, 160, 240, 255}}},
             bone("bottle", n + "_bottle.png", 0, 0, 0) + "," + bone("cap", n + "_cap.png", 0, -75, 1),
             movement(eye::BOTTLE_SQUEEZE, 12, true,
                      keys("bottle", {R"("frame": 0, "scaleX": 1)", R"("frame": 6, "scaleX": 0.9)",
                                      R"("frame": 12, "scaleX": 1)"})) +
                 "," + movement(eye::BOTTLE_REST, 6, false)});
    }
    {
        const std::string n = eye::DROP;
        // Only the stretching is animated here, 15 % and back twice a second; the movement has no
        // position keys.
        list.push_back({n,
                        {{"drop", 26, 36, {80, 170, 255, 255}}},
                        bone("drop", n + "_drop.png", 0, 0, 0),
                        movement(eye::DROP_FALL, 12, true,
                                 keys("drop", {R"("frame": 0, "scaleY": 1)", R"("frame": 6, "scaleY": 1.15)",
                                               R"("frame": 12, "scaleY": 1)"}))});
    }
    {
        // The bear: head top near 730 units, the bump at (0, 690), the ice bag held at (0, 790).
        const std::string n = treatment::demoConfig[2].armature;
        auto f = [&](const char* part) { return n + "_" + part + ".png"; };
        // One key at frame 0 sets whether the held bag shows. The idle movement hides it; apply,
        // rest and shrink show it.
        auto bag = [](bool visible) {
            return keys(bumphead::ICE_BAG_BONE,
                        {std::string(R"("frame": 0, "visible": )") + (visible ? "true" : "false")});
        };
        // Heights fit together: the bump, 80 high at y = 690, ends at 730, just where the bag, 120
        // high at 790, begins. Shrinking takes the bump to 0.3 of its size, from 110 × 80 to 33 ×
        // 24, in one second and doesn't loop.
        list.push_back(
            {n,
             {{"body", 520, 500, {170, 120, 80, 255}},
              {"head", 340, 300, {180, 130, 90, 255}},
              {"bump", 110, 80, {240, 110, 110, 255}},
              {"bag", 200, 120, {150, 210, 255, 255}}},
             bone("body", f("body"), 0, 250, 0) + "," + bone("head", f("head"), 0, 560, 1) + "," +
                 bone(bumphead::BUMP_BONE, f("bump"), 0, 690, 2) + "," +
                 bone(bumphead::ICE_BAG_BONE, f("bag"), 0, 790, 3),
             movement(bumphead::PATIENT_IDLE, 24, true, bag(false)) + "," +
                 movement(bumphead::PATIENT_APPLY, 24, false,
                          bag(true) + "," +
                              keys("head", {R"("frame": 0, "rotation": 0)", R"("frame": 12, "rotation": 6)",
                                            R"("frame": 24, "rotation": 0)"})) +
                 "," + movement(bumphead::PATIENT_REST, 24, true, bag(true)) + "," +
                 movement(bumphead::PATIENT_SHRINK, 24, false,
                          bag(true) + "," +
                              keys(bumphead::BUMP_BONE, {R"("frame": 0, "scaleX": 1, "scaleY": 1)",
                                                         R"("frame": 24, "scaleX": 0.3, "scaleY": 0.3)"})) +
                 "," +
                 movement(bumphead::PATIENT_SMILE, 24, true,
                          keys("body", {R"("frame": 0, "y": 0)", R"("frame": 12, "y": 25)",
                                        R"("frame": 24, "y": 0)"}))});
    }
    {
        // A separate figure from the bag bone on the bear: this one is the bag on its own, with a
        // single looping movement.
        const std::string n = bumphead::ICE_BAG;
        list.push_back({n,
                        {{"bag", 200, 130, {150, 210, 255, 255}}},
                        bone("bag", n + "_bag.png", 0, 0, 0),
                        movement("idle", 24, true)});
    }
    return list;
}

// --- writing --------------------------------------------------------------------------------

inline void writeSheet(const std::filesystem::path& folder, const Rig& rig) {
    // One shelf after another, 2 px apart.
    int x = 2, y = 2, shelf = 0, width = 0;
    // Top-left corner of each part on the sheet, in the order of rig.parts; the loops below use
    // the same index for both.
    std::vector<std::pair<int, int>> places;
    for (const auto& part : rig.parts) {
        // Starts a new shelf when the part and its margin would pass 2048 pixels. The elephant's
        // parts fit on one: they start at x = 2, 524, 746, 812 and 890, and the sheet becomes 942
        // wide and 404 high.
        if (x + part.width + 2 > 2048) {
            x = 2;
            y += shelf + 2;
            shelf = 0;
        }
        places.push_back({x, y});
        x += part.width + 2;
        width = std::max(width, x);
        // The tallest part so far sets how far down the next shelf starts, so nothing on it can
        // overlap this one.
        shelf = std::max(shelf, part.height);
    }
    stage::Image sheet(width, y + shelf + 2);
    std::string frames;
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        const Part& part = rig.parts[i];
        // Each part is drawn on an image of its own so that its shape can count from (0, 0), and
        // is then copied to its place pixel by pixel, clear corners included.
        stage::Image piece(part.width, part.height);
        float w = float(part.width), h = float(part.height);
        if (part.round)
            outlined(
                piece, [&](float g) { return ellipse(w / 2, h / 2, w / 2 - 4 + g, h / 2 - 4 + g); },
                part.colour);
        else
            outlined(
                piece, [&](float g) { return roundRect(4 - g, 4 - g, w - 8 + 2 * g, h - 8 + 2 * g, 12 + g); },
                part.colour);
        for (int py = 0; py < part.height; ++py)
            for (int pxl = 0; pxl < part.width; ++pxl)
                sheet.setPixel(places[i].first + pxl, places[i].second + py, piece.getPixel(pxl, py));
        // Serves as both the frame's size and its source size. With zero offset and no rotation
        // this says that nothing was trimmed, so a part is shown at exactly its own size.
        std::string size = "{" + std::to_string(part.width) + "," + std::to_string(part.height) + "}";
        frames += "<key>" + rig.name + "_" + part.name + ".png</key><dict><key>frame</key><string>{{" +
                  std::to_string(places[i].first) + "," + std::to_string(places[i].second) + "}," + size +
                  "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>" +
                  size + "</string></dict>\n";
    }
    // The ASSERT needs a function that returns void. If the picture can't be written it leaves
    // here, before the .plist and .json, and the caller goes on with the next rig.
    ASSERT_TRUE(sheet.savePng((folder / (rig.name + ".png")).string()));
    // The stream is a temporary, so the file is flushed and closed at the end of the statement.
    std::ofstream(folder / (rig.name + ".plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>\n"
        << frames << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        << "<key>textureFileName</key><string>" << rig.name << ".png</string></dict></dict></plist>\n";
    // The sheet is named by its stem, without extension, and the file holds one armature under the
    // same name. The two prepared strings go straight between the brackets.
    std::ofstream(folder / (rig.name + ".json"))
        << R"({"format": "pelu-armature", "version": 1, "sheets": [")" << rig.name
        << R"("], "armatures": [{"name": ")" << rig.name << R"(", "bones": [)" << rig.bones
        << R"(], "movements": [)" << rig.movements << "]}]}";
}

// File names only; the constructor below gives them all the same short content. The order doesn't
// matter, and a name listed twice would simply be written again. A sound newly named in a config
// has to be added here.
inline std::vector<std::string> sounds() {
    return {treatment::demoConfig[0].winSound,
            treatment::demoConfig[1].winSound,
            treatment::demoConfig[2].winSound,
            trip::COTTON_PROMPT,
            trip::DISINFECT_PROMPT,
            trip::PLASTER_PROMPT,
            trip::FALL_SOUND,
            trip::DISINFECT_SOUND,
            eye::PROMPT,
            eye::DROP_SOUND,
            eye::CURED_SOUND,
            bumphead::ICE_BAG_SOUND,
            bumphead::PROMPT,
            bumphead::ICE_ON_SOUND,
            treatment::PARTICLE_SOUND_1,
            treatment::PARTICLE_SOUND_2};
}

// Ties the folder to an object's lifetime: the constructor makes and fills it, the destructor
// deletes it with all it holds.
class StandInFolder {
  public:
    StandInFolder() {
        // mkdtemp needs the six X at the end and replaces them in place, hence a string that can
        // be changed. The name it picks is new, so test programs running at the same time don't
        // share a folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "pelu-treatments-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        root = pattern;
        // Loose pictures and the three files of each rig go into this one folder, so a rig must
        // not have the same name as a picture.
        auto pics = root / "phone_en_pic";
        auto music = root / "music_en";
        std::filesystem::create_directories(pics);
        std::filesystem::create_directories(music);
        for (const auto& picture : pictures()) {
            stage::Image image(px(picture.width), px(picture.height));
            picture.draw(image);
            image.savePng((pics / picture.name).string());
        }
        for (const auto& rig : rigs())
            writeSheet(pics, rig);
        // Binary mode writes the bytes unchanged. They open with the marker of an Ogg page but
        // hold no audio, so these files can stand for a sound's presence and name, not for its
        // length.
        for (const auto& sound : sounds())
            std::ofstream(music / sound, std::ios::binary) << "OggS stand-in";
    }
    ~StandInFolder() {
        // With an error code remove_all reports a failure there instead of throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Set once mkdtemp has succeeded; both subfolders hang below it, and the destructor removes
    // everything under it.
    std::filesystem::path root;
};

// The folder, written at the first call and removed when the program ends.
inline const std::filesystem::path& standInFolder() {
    // A local static is built once, at the first call, even with several threads, and as the
    // function is inline all source files of the program share it. The returned path stays valid
    // until the statics are destroyed at exit.
    static StandInFolder folder;
    return folder.root;
}

// After the game's own search paths: real assets, where they exist, are the ones used.
inline void useStandIns() {
    // The root goes in, not its subfolders, because names are looked up with the same
    // phone_en_pic/ and music_en/ layout as the game's. The first call also draws and writes all
    // the files, so it takes longer than later ones.
    stage::FileUtils::instance().addSearchPath(standInFolder().string());
}

}  // namespace treat_test
