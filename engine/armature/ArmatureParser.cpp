/*
 * Turns the text of an armature file into ArmatureFileData, or into one error text that names the
 * path of the first problem. parseArmatureFile() checks format and version, then goes down through
 * readArmature() to bones, displays, movements and keyframes, handing one Reader along. The
 * failure it remembers ends the loops and keeps a half-read bone or movement from being stored.
 * Order counts within an armature: names are turned into indexes as they are met, so parents come
 * before children and all bones before the movements.
 */
#include "engine/armature/ArmatureParser.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "engine/platform/JsonFields.hpp"

namespace stage {
namespace {

using nlohmann::json;

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

std::string limitText(double value) {
    char text[32];
    // %g drops trailing zeros, so 255 reads "255" and not "255.000000"; it keeps six significant
    // digits and writes a million as "1e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// How an armature file's problems name a field: by its path from the document's top.
std::string placeOf(const std::string& path, const char* key) {
    // "armatures[0]" and "name" give "armatures[0].name: ". A key of the document itself gets a
    // leading dot, which parseArmatureFile() removes at the end.
    return path + "." + key + ": ";
}

// Reads typed fields and remembers the first problem; after a failure every read returns its default
// so the caller can run on without checks at every step and stop at the next convenient point. A
// null value counts as absent (writers emit null for "none").
class Reader {
  public:
    bool failed() const { return fields_.failed(); }
    const std::string& error() const { return fields_.problem(); }
    void fail(const std::string& path, const std::string& what) { fields_.fail(path + ": ", what); }

    const json* field(const json& obj, const char* key) const { return fields_.field(obj, key); }
    // A number from low to high (both sides of 0 unless told).
    float number(const json& obj, const char* key, float fallback, const std::string& path, double high,
                 double low = NAN) {
        // NAN marks "no lower limit given", because 0 is a real one: opacity passes 255 and 0 and
        // gets 0..255, while a high of 10 alone gives -10..10. Both ends are allowed.
        if (std::isnan(low)) low = -high;
        float value = fields_.number(obj, key, fallback, path);
        if (!failed() && (value < low || value > high))
            fail(path + "." + key, "must lie in " + limitText(low) + ".." + limitText(high));
        return failed() ? fallback : value;
    }
    int integer(const json& obj, const char* key, int fallback, const std::string& path) {
        return fields_.integer(obj, key, fallback, path);
    }
    bool boolean(const json& obj, const char* key, bool fallback, const std::string& path) {
        return fields_.boolean(obj, key, fallback, path);
    }
    std::string text(const json& obj, const char* key, const std::string& fallback, const std::string& path) {
        // A null pointer stands for an absent field as well as a failed read; both give the
        // fallback.
        const std::string* value = fields_.text(obj, key, path);
        return value ? *value : fallback;
    }
    const json* array(const json& obj, const char* key, bool required, const std::string& path) {
        return fields_.array(obj, key, required, path);
    }

    std::string requiredName(const json& obj, const char* key, const std::string& path) {
        // A missing name and an empty one get different messages. In both cases the result is
        // empty, so callers check failed() before they use the name as a key.
        if (!field(obj, key)) {
            fail(path + "." + key, "is missing");
            return {};
        }
        std::string s = text(obj, key, "", path);
        if (!failed() && s.empty()) fail(path + "." + key, "must not be empty");
        return s;
    }

    bool isObject(const json& v, const std::string& path) {
        if (v.is_object()) return true;
        fail(path, "must be an object");
        return false;
    }

  private:
    // Problems found inside JsonFields are placed by placeOf, in the same "path.key: " form that
    // number() and the other checks here build for fail().
    JsonFields fields_{placeOf, true};
};

// Absent fields give the identity: no offset, no rotation, scale 1. The limits apply on both sides
// of 0, so a negative scale, which mirrors, is accepted.
BoneTransform readTransform(Reader& r, const json& obj, const std::string& path) {
    BoneTransform t;
    t.x = r.number(obj, "x", 0, path, ARMATURE_POSITION_LIMIT);
    t.y = r.number(obj, "y", 0, path, ARMATURE_POSITION_LIMIT);
    t.rotation = r.number(obj, "rotation", 0, path, ARMATURE_ROTATION_LIMIT);
    t.scaleX = r.number(obj, "scaleX", 1, path, ARMATURE_SCALE_LIMIT);
    t.scaleY = r.number(obj, "scaleY", 1, path, ARMATURE_SCALE_LIMIT);
    return t;
}

// Fills d in place and may leave it half filled after a problem; readBone() then drops the whole
// bone.
void readDisplay(Reader& r, const json& obj, const std::string& path, DisplayData& d) {
    if (!r.isObject(obj, path)) return;
    std::string type = r.requiredName(obj, "type", path);
    if (r.failed()) return;
    if (type == "frame") {
        d.type = DisplayType::FRAME;
    } else if (type == "armature") {
        d.type = DisplayType::ARMATURE;
    } else {
        r.fail(path + ".type", "must be \"frame\" or \"armature\", not " + inQuotes(type));
        return;
    }
    // From here on both types are read alike: a movement on a frame display or a pivot on an
    // armature display is checked and stored, not refused.
    d.name = r.requiredName(obj, "name", path);
    d.movement = r.text(obj, "movement", "", path);
    d.pivotX = r.number(obj, "pivotX", 0.5f, path, ARMATURE_PIVOT_LIMIT);
    d.pivotY = r.number(obj, "pivotY", 0.5f, path, ARMATURE_PIVOT_LIMIT);
    d.transform = readTransform(r, obj, path);
}

// Appends one bone to arm, or nothing at all when a problem is found.
void readBone(Reader& r, const json& obj, const std::string& path, ArmatureData& arm) {
    if (!r.isObject(obj, path)) return;
    BoneData b;
    b.name = r.requiredName(obj, "name", path);
    if (r.failed()) return;
    if (arm.boneIndexByName.count(b.name)) {
        r.fail(path + ".name", "bone " + inQuotes(b.name) + " is listed twice");
        return;
    }
    b.parent = r.text(obj, "parent", "", path);
    if (!b.parent.empty()) {
        // Looks only among the bones stored so far. A bone that names itself or a later one is
        // refused, so parentIndex is below the bone's own index and the parents cannot form a
        // cycle.
        b.parentIndex = arm.boneIndex(b.parent);
        if (b.parentIndex < 0) {
            r.fail(path + ".parent",
                   "bone " + inQuotes(b.parent) + " is not listed before " + inQuotes(b.name));
            return;
        }
    }
    b.rest = readTransform(r, obj, path);
    b.z = r.integer(obj, "z", 0, path);
    b.display = r.integer(obj, "display", 0, path);
    if (const json* displays = r.array(obj, "displays", false, path)) {
        for (std::size_t i = 0; i < displays->size() && !r.failed(); ++i) {
            DisplayData d;
            readDisplay(r, (*displays)[i], path + ".displays[" + std::to_string(i) + "]", d);
            b.displays.push_back(std::move(d));
        }
    }
    if (r.failed()) return;
    int count = static_cast<int>(b.displays.size());
    // -1 is accepted for every bone. With 3 displays the range is -1..2; with none, 0 is accepted
    // too, because it is the default and a bone without displays need not write the field.
    if (b.display < -1 || (count > 0 && b.display >= count) || (count == 0 && b.display > 0)) {
        r.fail(path + ".display", "index " + std::to_string(b.display) + " is outside the " +
                                      std::to_string(count) + " displays of the bone");
        return;
    }
    // The size before the push is the index the new bone gets: the first bone is 0. This line must
    // stay ahead of the push, which moves the name out of b.
    arm.boneIndexByName[b.name] = static_cast<int>(arm.bones.size());
    arm.bones.push_back(std::move(b));
}

// Reads one keyframe into k, checking it against the bone it belongs to and the length of its
// movement. Order within the track is checked by readMovement().
void readKeyframe(Reader& r, const json& obj, const std::string& path, const BoneData& bone, int length,
                  Keyframe& k) {
    if (!r.isObject(obj, path)) return;
    if (!r.field(obj, "frame")) {
        r.fail(path + ".frame", "is missing");
        return;
    }
    k.frame = r.integer(obj, "frame", 0, path);
    // The end frame counts as part of the movement: with length 24, frames 0 to 24 are accepted,
    // 25 is not.
    if (!r.failed() && (k.frame < 0 || k.frame > length)) {
        r.fail(path + ".frame", std::to_string(k.frame) + " is outside 0.." + std::to_string(length));
        return;
    }
    k.x = r.number(obj, "x", 0, path, ARMATURE_POSITION_LIMIT);
    k.y = r.number(obj, "y", 0, path, ARMATURE_POSITION_LIMIT);
    k.rotation = r.number(obj, "rotation", 0, path, ARMATURE_ROTATION_LIMIT);
    k.scaleX = r.number(obj, "scaleX", 1, path, ARMATURE_SCALE_LIMIT);
    k.scaleY = r.number(obj, "scaleY", 1, path, ARMATURE_SCALE_LIMIT);
    k.opacity = r.number(obj, "opacity", 255, path, 255, 0);
    if (r.failed()) return;
    // Display and z are absolute in a keyframe, so an absent field has to fall back to the bone's
    // own rest value; a plain 0 would switch the picture or the drawing order.
    k.display = r.integer(obj, "display", bone.display, path);
    int count = static_cast<int>(bone.displays.size());
    // The same rule as for the rest display in readBone(), including the 0 allowed for a bone
    // without displays.
    if (!r.failed() &&
        (k.display < -1 || (count > 0 && k.display >= count) || (count == 0 && k.display > 0))) {
        r.fail(path + ".display", "index " + std::to_string(k.display) + " is outside the " +
                                      std::to_string(count) + " displays of bone " + inQuotes(bone.name));
        return;
    }
    k.z = r.integer(obj, "z", bone.z, path);
    k.visible = r.boolean(obj, "visible", true, path);
    std::string ease = r.text(obj, "ease", "linear", path);
    if (r.failed()) return;
    auto easing = tweenEasingFromName(ease);
    if (!easing) {
        r.fail(path + ".ease", "unknown easing " + inQuotes(ease));
        return;
    }
    k.ease = *easing;
}

// Appends one movement to arm, or nothing when a problem is found. All bones must have been read
// by then: tracks and events refer to them by name.
void readMovement(Reader& r, const json& obj, const std::string& path, ArmatureData& arm) {
    if (!r.isObject(obj, path)) return;
    MovementData m;
    m.name = r.requiredName(obj, "name", path);
    if (r.failed()) return;
    if (arm.movementIndexByName.count(m.name)) {
        r.fail(path + ".name", "movement " + inQuotes(m.name) + " is listed twice");
        return;
    }
    // A rate near 0 would make a movement that never ends (and a figure waiting on it stuck).
    m.fps = r.number(obj, "fps", 24, path, ARMATURE_FPS_MAX, ARMATURE_FPS_MIN);
    // No return is needed here: once this has failed, the checks below are skipped and the
    // function leaves before the tracks.
    if (!r.field(obj, "length")) r.fail(path + ".length", "is missing");
    m.length = r.integer(obj, "length", 1, path);
    if (!r.failed() && m.length < 1) r.fail(path + ".length", "must be at least 1");
    if (!r.failed() && m.length > ARMATURE_LENGTH_LIMIT)
        r.fail(path + ".length", "must be at most " + std::to_string(ARMATURE_LENGTH_LIMIT));
    m.loop = r.boolean(obj, "loop", false, path);
    m.durationTo = r.integer(obj, "durationTo", 0, path);
    if (!r.failed() && m.durationTo < 0) r.fail(path + ".durationTo", "must not be negative");
    if (!r.failed() && m.durationTo > ARMATURE_LENGTH_LIMIT)
        r.fail(path + ".durationTo", "must be at most " + std::to_string(ARMATURE_LENGTH_LIMIT));
    // Past this point the length is known to be in range, and keyframes and events are measured
    // against it.
    if (r.failed()) return;

    // One track per bone, so that bone numbers index it directly. Bones the file does not mention
    // keep an empty track, which means the rest pose.
    m.tracks.resize(arm.bones.size());
    if (const json* tracks = r.field(obj, "tracks")) {
        if (!tracks->is_object()) {
            r.fail(path + ".tracks", "must be an object of bone name to keyframes");
            return;
        }
        // nlohmann::json keeps object keys sorted, so tracks are visited in order of bone name,
        // and of several faulty tracks the first by name is reported.
        for (auto it = tracks->begin(); it != tracks->end() && !r.failed(); ++it) {
            std::string trackPath = path + ".tracks." + it.key();
            int bone = arm.boneIndex(it.key());
            if (bone < 0) {
                r.fail(trackPath, "the armature has no bone " + inQuotes(it.key()));
                return;
            }
            if (!it.value().is_array()) {
                r.fail(trackPath, "must be an array of keyframes");
                return;
            }
            auto& keys = m.tracks[bone];
            for (std::size_t i = 0; i < it.value().size() && !r.failed(); ++i) {
                std::string keyPath = trackPath + "[" + std::to_string(i) + "]";
                Keyframe k;
                readKeyframe(r, it.value()[i], keyPath, arm.bones[bone], m.length, k);
                // Frames 0, 5, 10 pass; 0, 5, 5 fails at the third keyframe. Each segment between
                // two keyframes is therefore at least one frame long.
                if (!r.failed() && !keys.empty() && k.frame <= keys.back().frame)
                    r.fail(keyPath + ".frame", "frames must increase strictly within a track");
                // Also runs for a keyframe that failed, but then the loop ends and the movement is
                // dropped below.
                keys.push_back(k);
            }
        }
    }
    if (const json* events = r.array(obj, "events", false, path)) {
        for (std::size_t i = 0; i < events->size() && !r.failed(); ++i) {
            std::string eventPath = path + ".events[" + std::to_string(i) + "]";
            const json& e = (*events)[i];
            if (!r.isObject(e, eventPath)) return;
            FrameEventData ev;
            ev.name = r.requiredName(e, "name", eventPath);
            if (!r.field(e, "frame")) r.fail(eventPath + ".frame", "is missing");
            ev.frame = r.integer(e, "frame", 0, eventPath);
            // Both ends are allowed here too, so an event may sit on the last frame.
            if (!r.failed() && (ev.frame < 0 || ev.frame > m.length))
                r.fail(eventPath + ".frame",
                       std::to_string(ev.frame) + " is outside 0.." + std::to_string(m.length));
            ev.bone = r.text(e, "bone", "", eventPath);
            // An event without a bone is allowed; one that names a bone must name a bone of this
            // armature.
            if (!r.failed() && !ev.bone.empty() && arm.boneIndex(ev.bone) < 0)
                r.fail(eventPath + ".bone", "the armature has no bone " + inQuotes(ev.bone));
            m.events.push_back(std::move(ev));
        }
        // Events may stand in the file in any order but are kept by frame. The sort is stable, so
        // events on one frame keep their file order: frames 10, 4, 10 become 4, 10, 10 with the
        // earlier 10 still first.
        std::stable_sort(m.events.begin(), m.events.end(),
                         [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    }
    if (r.failed()) return;
    // As with bones, the index is taken before the push, while m still has its name.
    arm.movementIndexByName[m.name] = static_cast<int>(arm.movements.size());
    arm.movements.push_back(std::move(m));
}

// Returns null exactly when the Reader has failed, so the caller needs no other check.
std::shared_ptr<ArmatureData> readArmature(Reader& r, const json& obj, const std::string& path) {
    if (!r.isObject(obj, path)) return nullptr;
    auto arm = std::make_shared<ArmatureData>();
    arm->name = r.requiredName(obj, "name", path);
    if (const json* bounds = r.array(obj, "bounds", false, path)) {
        auto fits = [](const json& v) {
            // The type test has to come first: get<double>() throws on a value that is not a
            // number, such as a string.
            return v.is_number() && std::fabs(v.get<double>()) <= ARMATURE_POSITION_LIMIT;
        };
        if (bounds->size() != 4 || !std::all_of(bounds->begin(), bounds->end(), fits))
            r.fail(path + ".bounds",
                   "must be [x, y, width, height], each within ±" + limitText(ARMATURE_POSITION_LIMIT));
        else
            arm->bounds = Rect((*bounds)[0].get<float>(), (*bounds)[1].get<float>(),
                               (*bounds)[2].get<float>(), (*bounds)[3].get<float>());
    }
    // Read before the movements, which size their tracks by the number of bones and look bones up
    // by name.
    if (const json* bones = r.array(obj, "bones", true, path)) {
        for (std::size_t i = 0; i < bones->size() && !r.failed(); ++i)
            readBone(r, (*bones)[i], path + ".bones[" + std::to_string(i) + "]", *arm);
    }
    if (const json* movements = r.array(obj, "movements", false, path)) {
        for (std::size_t i = 0; i < movements->size() && !r.failed(); ++i)
            readMovement(r, (*movements)[i], path + ".movements[" + std::to_string(i) + "]", *arm);
    }
    return r.failed() ? nullptr : arm;
}

}  // namespace

// Gives either data or an error text, not both. One problem anywhere refuses the whole file,
// including the armatures read before it.
ArmatureParseResult parseArmatureFile(std::string_view text) {
    ArmatureParseResult result;
    JsonDocument document = parseJson(text);
    if (!document.error.empty()) {
        result.error = "not valid JSON (" + document.error + ")";
        return result;
    }
    // doc and the pointers the Reader returns lead into document, which therefore has to live
    // until the reading is done. The strings kept in the result are copies.
    const json& doc = document.root;
    Reader r;
    if (!doc.is_object()) {
        result.error = "the document must be a JSON object";
        return result;
    }
    std::string format = r.text(doc, "format", "", "");
    // A missing format arrives here as empty text and fails as well, with a message that leaves
    // out the ", not ..." part.
    if (!r.failed() && format != "pelu-armature")
        r.fail(".format",
               "must be \"pelu-armature\"" + (format.empty() ? std::string() : ", not " + inQuotes(format)));
    if (!r.failed() && !r.field(doc, "version")) r.fail(".version", "is missing");
    int version = r.integer(doc, "version", 0, "");
    // A failed check does not return at once: the loops below test failed() before each step, and
    // the error is handed over at the end.
    if (!r.failed() && version != 1)
        r.fail(".version", std::to_string(version) + " is not supported (only 1)");

    auto file = std::make_shared<ArmatureFileData>();
    if (const json* sheets = r.array(doc, "sheets", false, "")) {
        for (std::size_t i = 0; i < sheets->size() && !r.failed(); ++i) {
            const json& s = (*sheets)[i];
            if (!s.is_string() || s.get<std::string>().empty())
                r.fail(".sheets[" + std::to_string(i) + "]", "must be a sheet base name");
            else
                file->sheets.push_back(s.get<std::string>());
        }
    }
    std::unordered_set<std::string> names;
    if (const json* armatures = r.array(doc, "armatures", true, "")) {
        for (std::size_t i = 0; i < armatures->size() && !r.failed(); ++i) {
            std::string path = "armatures[" + std::to_string(i) + "]";
            auto arm = readArmature(r, (*armatures)[i], path);
            // Null means the Reader already holds the problem, so leaving the loop is enough.
            if (!arm) break;
            // insert() reports false for a name already seen in this file. It copies the name, so
            // moving arm into the list afterwards does not disturb the set.
            if (!names.insert(arm->name).second) {
                r.fail(path + ".name", "armature " + inQuotes(arm->name) + " is listed twice");
                break;
            }
            file->armatures.push_back(std::move(arm));
        }
    }
    if (r.failed()) {
        result.error = r.error();
        // Top-level paths are written ".format"; show them as "format".
        if (!result.error.empty() && result.error[0] == '.') result.error.erase(0, 1);
        return result;
    }
    // The only place where data is set; on the earlier returns it stays empty.
    result.data = std::move(file);
    return result;
}

}  // namespace stage
