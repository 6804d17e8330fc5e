/*
 * Feeds JSON text to parseArmatureFile and checks what comes back: armature data in result.data,
 * or a message in result.error that names the offending field. Four of the tests start from one
 * good document, exampleDocument, as it stands or with an edit to its JSON tree, and send it
 * through parse, which turns the tree back into text. Syntax faults cannot be made that way, so
 * those are tested on raw strings. The last test walks the res folder and parses the armature
 * files it finds there. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/armature/ArmatureParser.hpp"

using namespace stage;
using nlohmann::json;

namespace {

// The small example of the format page, with one nested display and a second movement.
json exampleDocument() {
    // Tests reach into this document by position: bone 1 is "finger", movement 0 is "tap",
    // movement 1 is "rest". Its gaps matter too: "root" has no track, the events are listed at
    // frame 20 before frame 8, and "rest" leaves out nearly everything so that defaults show.
    // Adding or reordering entries here changes what the tests below read.
    return json::parse(R"({
      "format": "pelu-armature", "version": 1, "sheets": ["hand"],
      "armatures": [{
        "name": "hand", "bounds": [-40, -10, 80, 120],
        "bones": [
          {"name": "root", "parent": "", "x": 0, "y": 0, "z": 0, "display": -1, "displays": []},
          {"name": "finger", "parent": "root", "x": 0, "y": 0, "rotation": -20, "z": 1, "display": 0,
           "displays": [{"type": "frame", "name": "hand_finger.png", "pivotX": 0.3, "pivotY": 0.05,
                         "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1},
                        {"type": "armature", "name": "spark", "movement": "fizz", "x": 4, "y": 5}]}
        ],
        "movements": [
          {"name": "tap", "fps": 24, "length": 24, "loop": true, "durationTo": 0,
           "tracks": {"finger": [
             {"frame": 0, "x": 0, "y": 30, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 255,
              "display": 0, "z": 1, "visible": true, "ease": "quadIn"},
             {"frame": 8, "x": 0, "y": 0, "rotation": 10, "scaleX": 0.95, "scaleY": 0.95, "opacity": 255,
              "display": 0, "z": 1, "visible": true, "ease": "quadOut"},
             {"frame": 24, "x": 0, "y": 30, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 255,
              "display": 0, "z": 1, "visible": true, "ease": "linear"}]},
           "events": [{"name": "late", "frame": 20, "bone": "finger"}, {"name": "tap", "frame": 8, "bone": "finger"}]},
          {"name": "rest", "length": 10, "tracks": {"finger": [{"frame": 0}]}}
        ]
      }]
    })");
}

// Goes through text because the parser takes a string, not a tree. The JSON library writes a
// non-finite number as null, so the range cases use large finite doubles such as 1e39, which
// survive the trip.
ArmatureParseResult parse(const json& doc) {
    return parseArmatureFile(doc.dump());
}

}  // namespace

// Reads the good document back value by value, including the parts the parser works out itself:
// parent indices, tracks laid out by bone and events in frame order.
TEST(ArmatureParser, ReadsEveryFieldOfTheExample) {
    auto result = parse(exampleDocument());
    // This has to be an ASSERT: the lines below dereference result.data, and a failure here prints
    // the parser's own message.
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.data->sheets, std::vector<std::string>{"hand"});
    ASSERT_EQ(result.data->armatures.size(), 1u);
    // Only a reference into result, so result must stay alive for the rest of the test.
    const ArmatureData& arm = *result.data->armatures[0];
    EXPECT_EQ(arm.name, "hand");
    EXPECT_EQ(arm.bounds, Rect(-40, -10, 80, 120));
    ASSERT_EQ(arm.bones.size(), 2u);
    const BoneData& finger = arm.bones[1];
    // The parent is written as a name and kept as a position: "root" is bone 0. An empty parent
    // name gives -1, as the next line checks.
    EXPECT_EQ(finger.parentIndex, 0);
    EXPECT_EQ(arm.bones[0].parentIndex, -1);
    // -1 is a legal rest display, here on a bone whose display list is empty.
    EXPECT_EQ(arm.bones[0].display, -1);
    EXPECT_FLOAT_EQ(finger.rest.rotation, -20);
    EXPECT_EQ(finger.z, 1);
    ASSERT_EQ(finger.displays.size(), 2u);
    EXPECT_EQ(finger.displays[0].type, DisplayType::FRAME);
    EXPECT_FLOAT_EQ(finger.displays[0].pivotX, 0.3f);
    EXPECT_FLOAT_EQ(finger.displays[0].pivotY, 0.05f);
    // The second display refers to another armature by name. "spark" is not defined in this
    // document, and the parser accepts that.
    EXPECT_EQ(finger.displays[1].type, DisplayType::ARMATURE);
    EXPECT_EQ(finger.displays[1].movement, "fizz");
    EXPECT_FLOAT_EQ(finger.displays[1].transform.y, 5);

    ASSERT_EQ(arm.movements.size(), 2u);
    const MovementData& tap = arm.movements[0];
    // movementIndex looks a movement up by name and answers -1 for an unknown one.
    EXPECT_EQ(arm.movementIndex("rest"), 1);
    EXPECT_EQ(arm.movementIndex("nope"), -1);
    EXPECT_TRUE(tap.loop);
    EXPECT_EQ(tap.length, 24);
    // There is one track for each bone, in bone order, although the document only lists "finger".
    // Index 0 is therefore the empty track of "root" and index 1 holds the three keys of "finger".
    ASSERT_EQ(tap.tracks.size(), 2u);
    EXPECT_TRUE(tap.tracks[0].empty());
    ASSERT_EQ(tap.tracks[1].size(), 3u);
    EXPECT_EQ(tap.tracks[1][0].ease, TweenEasing::QUAD_IN);
    EXPECT_FLOAT_EQ(tap.tracks[1][1].scaleX, 0.95f);
    // Events come sorted by frame whatever order the file used.
    ASSERT_EQ(tap.events.size(), 2u);
    // In the document "late" (frame 20) comes before "tap" (frame 8); after sorting, "tap" is
    // event 0 and "late" is event 1.
    EXPECT_EQ(tap.events[0].name, "tap");
    EXPECT_EQ(tap.events[1].frame, 20);
    EXPECT_EQ(tap.events[1].bone, "finger");
}

// Movement "rest" gives only its name, its length and a key with nothing but a frame, so the
// values checked here were filled in by the parser.
TEST(ArmatureParser, MissingOptionalKeysTakeTheirDefaults) {
    auto result = parse(exampleDocument());
    ASSERT_TRUE(result.ok()) << result.error;
    const MovementData& rest = result.data->armatures[0]->movements[1];
    EXPECT_FLOAT_EQ(rest.fps, 24);
    EXPECT_FALSE(rest.loop);
    EXPECT_EQ(rest.durationTo, 0);
    // Track 1 is "finger", whose rest display is 0 and rest z is 1. A default z of 0 would fail
    // below, which shows that the key takes its z from the bone and not from a constant.
    const Keyframe& k = rest.tracks[1][0];
    EXPECT_FLOAT_EQ(k.scaleY, 1);
    EXPECT_FLOAT_EQ(k.opacity, 255);
    EXPECT_EQ(k.display, 0);  // the bone's rest display
    EXPECT_EQ(k.z, 1);        // the bone's rest z
    EXPECT_TRUE(k.visible);
    EXPECT_EQ(k.ease, TweenEasing::LINEAR);
    // The "spark" display writes neither pivot nor scale: the pivot falls back to the middle, 0.5,
    // and the scale to 1.
    const DisplayData& d = result.data->armatures[0]->bones[1].displays[1];
    EXPECT_FLOAT_EQ(d.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(d.transform.scaleX, 1);
}

// Runs a table of single edits to the good document. Each must make the parse fail with a message
// that holds the path of the field and the reason.
TEST(ArmatureParser, MalformedDocumentsNameTheField) {
    struct Case {
        const char* what;
        // The lambdas in the table have different types, so std::function gives them a common one.
        // They capture the helpers below by reference, which holds because the table is used only
        // inside this test.
        std::function<void(json&)> breakIt;
        // Where an edit breaks two rules, this text also fixes which one is reported. An fps of
        // 1e39 is outside 1..240 as well, yet the float range must be named; a length of 0 also
        // puts keys 8 and 24 out of range, yet the length must be named.
        const char* expected;  // part of the message
    };
    // JSON pointer to the bone list. Swapping its two entries puts "finger" at index 0, ahead of
    // its parent, so the message names bones[0].parent. With two displays on "finger", the valid
    // indices are 0 and 1, and a rest display of 2 is refused.
    const char* bones = "/armatures/0/bones";
    // JSON pointer to the keys of "finger" in "tap", at frames 0, 8 and 24. The length is 24 and a
    // key on frame 24 is valid, so the range 0..24 includes both ends. Moving key 1 to frame 0
    // repeats a frame, which is refused because frames must strictly increase.
    const char* track = "/armatures/0/movements/0/tracks/finger";
    // Returns a reference, so an assignment through it edits the document itself. Indexing a
    // non-const tree with a pointer to a missing key inserts null instead of failing, so the two
    // paths above must match exampleDocument.
    auto at = [](json& doc, const std::string& pointer) -> json& { return doc[json::json_pointer(pointer)]; };
    const Case cases[] = {
        {"format", [&](json& d) { d["format"] = "pelu-particles"; }, "format: must be \"pelu-armature\""},
        {"version", [&](json& d) { d["version"] = 2; }, "version: 2 is not supported"},
        {"no armatures", [&](json& d) { d.erase("armatures"); }, "armatures: is missing"},
        {"sheets", [&](json& d) { d["sheets"] = json::array({3}); }, "sheets[0]: must be a sheet base name"},
        {"bone name", [&](json& d) { at(d, bones)[1].erase("name"); },
         "armatures[0].bones[1].name: is missing"},
        {"bone twice", [&](json& d) { at(d, bones)[1]["name"] = "root"; },
         "bones[1].name: bone \"root\" is listed twice"},
        {"parent order", [&](json& d) { std::swap(at(d, bones)[0], at(d, bones)[1]); },
         "armatures[0].bones[0].parent: bone \"root\" is not listed before \"finger\""},
        {"display type", [&](json& d) { at(d, bones)[1]["displays"][0]["type"] = "mesh"; },
         "bones[1].displays[0].type: must be \"frame\" or \"armature\", not \"mesh\""},
        {"display name", [&](json& d) { at(d, bones)[1]["displays"][0]["name"] = ""; },
         "bones[1].displays[0].name: must not be empty"},
        {"rest display", [&](json& d) { at(d, bones)[1]["display"] = 2; },
         "bones[1].display: index 2 is outside"},
        {"z not whole", [&](json& d) { at(d, bones)[1]["z"] = 1.5; }, "bones[1].z: must be an integer"},
        {"pivot text", [&](json& d) { at(d, bones)[1]["displays"][0]["pivotX"] = "half"; },
         "displays[0].pivotX: must be a number"},
        {"length", [&](json& d) { d["armatures"][0]["movements"][0]["length"] = 0; },
         "movements[0].length: must be at least 1"},
        {"no length", [&](json& d) { d["armatures"][0]["movements"][1].erase("length"); },
         "movements[1].length: is missing"},
        {"fps", [&](json& d) { d["armatures"][0]["movements"][0]["fps"] = 0; },
         "movements[0].fps: must lie in 1..240"},
        // Kept as a float, 1e39 would be infinity and a looping movement's time NaN.
        {"fps past a float", [&](json& d) { d["armatures"][0]["movements"][0]["fps"] = 1e39; },
         "movements[0].fps: is past the range of a float"},
        // A movement that would take 1e31 s: whatever waits for its end waits for ever.
        {"fps near 0", [&](json& d) { d["armatures"][0]["movements"][1]["fps"] = 1e-30; },
         "movements[1].fps: must lie in 1..240"},
        {"length", [&](json& d) { d["armatures"][0]["movements"][0]["length"] = 5000000; },
         "movements[0].length: must be at most 100000"},
        {"blend-in", [&](json& d) { d["armatures"][0]["movements"][0]["durationTo"] = 5000000; },
         "movements[0].durationTo: must be at most 100000"},
        {"bone x past a float", [&](json& d) { at(d, bones)[1]["x"] = -1e39; },
         "bones[1].x: is past the range of a float"},
        {"bone scale", [&](json& d) { at(d, bones)[1]["scaleY"] = 1e6; },
         "bones[1].scaleY: must lie in -1000..1000"},
        {"display rotation", [&](json& d) { at(d, bones)[1]["displays"][0]["rotation"] = 1e30; },
         "displays[0].rotation: must lie in -36000..36000"},
        {"pivot", [&](json& d) { at(d, bones)[1]["displays"][0]["pivotY"] = 1e20; },
         "displays[0].pivotY: must lie in -1000..1000"},
        {"key y past a float", [&](json& d) { at(d, track)[1]["y"] = 3e38 * 10; },
         "tracks.finger[1].y: is past the range of a float"},
        {"key rotation", [&](json& d) { at(d, track)[1]["rotation"] = 1e7; },
         "tracks.finger[1].rotation: must lie in -36000..36000"},
        {"bounds past the limit", [&](json& d) { d["armatures"][0]["bounds"][2] = 1e39; },
         "armatures[0].bounds: must be [x, y, width, height]"},
        {"loop", [&](json& d) { d["armatures"][0]["movements"][0]["loop"] = "yes"; },
         "movements[0].loop: must be true or false"},
        {"movement twice", [&](json& d) { d["armatures"][0]["movements"][1]["name"] = "tap"; },
         "movements[1].name: movement \"tap\" is listed twice"},
        {"track bone", [&](json& d) { d["armatures"][0]["movements"][0]["tracks"]["thumb"] = json::array(); },
         "movements[0].tracks.thumb: the armature has no bone \"thumb\""},
        {"key frame range", [&](json& d) { at(d, track)[2]["frame"] = 30; },
         "tracks.finger[2].frame: 30 is outside 0..24"},
        {"key order", [&](json& d) { at(d, track)[1]["frame"] = 0; },
         "tracks.finger[1].frame: frames must increase"},
        {"key without frame", [&](json& d) { at(d, track)[0].erase("frame"); },
         "tracks.finger[0].frame: is missing"},
        {"ease", [&](json& d) { at(d, track)[0]["ease"] = "bouncy"; },
         "tracks.finger[0].ease: unknown easing \"bouncy\""},
        {"opacity", [&](json& d) { at(d, track)[1]["opacity"] = 300; },
         "tracks.finger[1].opacity: must lie in 0..255"},
        {"key x", [&](json& d) { at(d, track)[0]["x"] = "left"; }, "tracks.finger[0].x: must be a number"},
        {"key display", [&](json& d) { at(d, track)[0]["display"] = 5; },
         "tracks.finger[0].display: index 5 is outside"},
        {"key visible", [&](json& d) { at(d, track)[0]["visible"] = 1; },
         "tracks.finger[0].visible: must be true or false"},
        {"event bone", [&](json& d) { d["armatures"][0]["movements"][0]["events"][0]["bone"] = "toe"; },
         "movements[0].events[0].bone: the armature has no bone \"toe\""},
        {"event frame", [&](json& d) { d["armatures"][0]["movements"][0]["events"][0]["frame"] = 99; },
         "movements[0].events[0].frame: 99 is outside 0..24"},
        {"armature twice", [&](json& d) { d["armatures"].push_back(d["armatures"][0]); },
         "armatures[1].name: armature \"hand\" is listed twice"},
        {"bounds",
         [&](json& d) {
             // Two numbers where four are needed. The message is the same as for a width of 1e39,
             // so the one text covers both a wrong count and a value past the limit.
             d["armatures"][0]["bounds"] = json::array({1, 2});
         },
         "armatures[0].bounds: must be [x, y, width, height]"},
        {"bone not object", [&](json& d) { at(d, bones)[1] = 7; },
         "armatures[0].bones[1]: must be an object"},
    };
    for (const auto& c : cases) {
        // A fresh document for each case, so that one edit cannot hide or cause the failure of the
        // next.
        json doc = exampleDocument();
        c.breakIt(doc);
        auto result = parse(doc);
        // EXPECT lets the remaining cases run after a failure, and c.what tells which case it was.
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.what << ": " << result.error;
    }
}

// Covers input that the parse helper cannot produce, since dump writes only well-formed JSON:
// empty text, cut text, a stray bracket, and valid JSON whose top level is not an object.
TEST(ArmatureParser, BrokenTextIsReportedNotThrown) {
    const char* texts[] = {"", "{", "[1, 2]",
                           "{\"format\": \"pelu-armature\", \"version\": 1, \"armatures\": [}",
                           "\"just a string\""};
    for (const char* text : texts) {
        // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its
        // own; the checks after it still need the result.
        ArmatureParseResult result;
        EXPECT_NO_THROW(result = parseArmatureFile(text)) << text;
        EXPECT_FALSE(result.ok()) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
    // Two different reports: "{" fails as JSON, while "[1]" is sound JSON of the wrong kind.
    EXPECT_NE(parseArmatureFile("{").error.find("not valid JSON"), std::string::npos);
    EXPECT_NE(parseArmatureFile("[1]").error.find("must be a JSON object"), std::string::npos);
}

TEST(ArmatureParser, NullCountsAsAbsent) {
    json doc = exampleDocument();
    // Event 0 of the document is "late" at frame 20. Sorting moves it behind "tap", so the check
    // below finds it as events[1], with an empty bone name and no error.
    doc["armatures"][0]["movements"][0]["events"][0]["bone"] = nullptr;
    auto result = parse(doc);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.data->armatures[0]->movements[0].events[1].bone, "");
}

// Every armature file the game ships must read cleanly.
TEST(ArmatureParser, ShippedArmatureFilesParse) {
    namespace fs = std::filesystem;
    // PELU_SOURCE_DIR is a string macro that must be defined when the tests are compiled.
    fs::path res = fs::path(PELU_SOURCE_DIR) / "res";
    // Without the folder there is nothing to check, so the test counts as skipped and not as
    // passed.
    if (!fs::exists(res)) GTEST_SKIP() << "no res/ folder";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(res)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Other kinds of JSON may lie under res, so only files that contain the quoted format name
        // go to the parser.
        if (text.str().find("\"pelu-armature\"") == std::string::npos) continue;
        ++files;
        auto result = parseArmatureFile(text.str());
        EXPECT_TRUE(result.ok()) << entry.path() << ": " << result.error;
    }
    // Reports a skip when no file matched, so that a run which parsed nothing does not look like a
    // success.
    if (files == 0) GTEST_SKIP() << "no armature files in res/";
}
