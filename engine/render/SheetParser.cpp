/*
 * Turns the XML text of a sprite sheet's property list into plain frame records. A plist
 * dictionary is a flat run of keys and values, so a lookup finds the key and steps to the element
 * after it; brace strings then become floats whose count is checked. Frames are read in document
 * order, and the first bad one abandons the whole sheet with a message in error. Metadata is
 * optional, and a bad size there does not fail the parse.
 */
#include "engine/render/SheetParser.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>

namespace stage {
namespace {

// The value element that follows <key>name</key> in a plist <dict>.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
    // The first exact match wins, so a later duplicate key is ignored.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.child_value()) != name) continue;
        // Steps over stray text between key and value; a key with nothing after it gives a null
        // node, just like a missing key.
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element)
            value = value.next_sibling();
        return value;
    }
    return {};
}

// Absent, not a string, malformed and wrong count all give nothing, so a caller that must tell
// absent from bad asks dictValue first.
std::optional<std::vector<float>> braceValue(pugi::xml_node dict, const char* name, std::size_t count) {
    pugi::xml_node v = dictValue(dict, name);
    if (!v || std::string(v.name()) != "string") return std::nullopt;
    auto numbers = parseBraceNumbers(v.child_value());
    if (!numbers || numbers->size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

// Braces are only balanced, not kept as structure: "{{1,2},{3,4}}" and "{1 2 3 4}" both give 1, 2,
// 3, 4, and "{}" gives an empty list.
std::optional<std::vector<float>> parseBraceNumbers(const std::string& text) {
    std::vector<float> numbers;
    int depth = 0;
    bool sawBrace = false;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '{') {
            ++depth;
            sawBrace = true;
            ++i;
        } else if (c == '}') {
            // Catches "}{", whose final depth would be 0.
            if (--depth < 0) return std::nullopt;
            ++i;
        } else if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
        } else {
            const char* start = text.c_str() + i;
            char* end = nullptr;
            float value = std::strtof(start, &end);
            // No progress means the text is not a number; isfinite turns away "nan", "inf" and
            // overflow such as "1e99".
            if (end == start || !std::isfinite(value)) return std::nullopt;
            numbers.push_back(value);
            i += static_cast<std::size_t>(end - start);
        }
    }
    // Bare numbers such as "1,2" are refused too.
    if (depth != 0 || !sawBrace) return std::nullopt;
    return numbers;
}

std::optional<SheetRecord> parseSheet(const std::string& text, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not a readable property list (") + parsed.description() + ")";
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        error = "no <plist><dict> at the top";
        return std::nullopt;
    }
    pugi::xml_node frames = dictValue(root, "frames");
    if (!frames || std::string(frames.name()) != "dict") {
        error = "no \"frames\" dictionary";
        return std::nullopt;
    }
    SheetRecord sheet;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        SheetFrameRecord f;
        f.name = key.child_value();
        pugi::xml_node d = key.next_sibling();
        while (d && d.type() != pugi::node_element)
            d = d.next_sibling();
        if (f.name.empty() || !d || std::string(d.name()) != "dict") {
            error = "frame \"" + f.name + "\" has no dictionary";
            return std::nullopt;
        }
        auto rect = braceValue(d, "frame", 4);
        // The four numbers are x, y, width, height: the corner may be 0, the size may not.
        if (!rect || (*rect)[2] <= 0 || (*rect)[3] <= 0 || (*rect)[0] < 0 || (*rect)[1] < 0) {
            error = "frame \"" + f.name + "\" has no valid \"frame\" rectangle";
            return std::nullopt;
        }
        f.rect = Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);
        if (pugi::xml_node rotated = dictValue(d, "rotated");
            rotated && std::string(rotated.name()) == "true") {
            error = "frame \"" + f.name + "\" is rotated, which this engine does not read";
            return std::nullopt;
        }
        // The default for a frame without "sourceSize".
        f.sourceSize = f.rect.size;
        // Looked up first so that an absent entry keeps the default while a malformed one fails
        // the sheet.
        if (dictValue(d, "sourceSize")) {
            auto size = braceValue(d, "sourceSize", 2);
            if (!size || (*size)[0] <= 0 || (*size)[1] <= 0) {
                error = "frame \"" + f.name + "\" has a bad \"sourceSize\"";
                return std::nullopt;
            }
            f.sourceSize = Size((*size)[0], (*size)[1]);
        }
        if (dictValue(d, "offset")) {
            auto offset = braceValue(d, "offset", 2);
            if (!offset) {
                error = "frame \"" + f.name + "\" has a bad \"offset\"";
                return std::nullopt;
            }
            f.offset = Vec2((*offset)[0], (*offset)[1]);
        }
        sheet.frames.push_back(std::move(f));
    }
    if (pugi::xml_node meta = dictValue(root, "metadata"); meta && std::string(meta.name()) == "dict") {
        if (pugi::xml_node name = dictValue(meta, "textureFileName"))
            sheet.textureFileName = name.child_value();
        // A bad or absent size leaves textureSize unset.
        if (auto size = braceValue(meta, "size", 2)) sheet.textureSize = Size((*size)[0], (*size)[1]);
    }
    return sheet;
}

}  // namespace stage
