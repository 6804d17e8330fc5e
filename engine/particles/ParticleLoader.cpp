/*
 * Turns the JSON text of a particle file into a ParticleConfig and the path of its picture, or
 * into one message that names the file and its first problem. Loading fetches the text and hands
 * it to the parser, which reads the header, emitter, particle and motion fields in that order
 * through one shared FieldReader. Each group starts only if the ones before it were read without a
 * problem, and the config is handed out only when all of them were.
 */
#include "engine/particles/ParticleLoader.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/platform/FileUtils.hpp"
#include "engine/platform/JsonFields.hpp"

namespace stage {
namespace {

using nlohmann::json;

// How a particle file's problems name a field: its files are one flat object.
std::string placeOf(const std::string&, const char* key) {
    // Ends in a space because the problem text follows directly: the key "life" gives: field
    // "life" must be a number...
    return std::string("field \"") + key + "\" ";
}

// %g keeps limits short in messages: 0.5 prints as 0.5 and a million as 1e+06, without the padded
// decimals of std::to_string.
std::string limitText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The type test must come first, as get<double>() throws on a value such as a string.
bool finiteWithin(const json& v, double limit) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= limit;
}

// Reads the optional fields of the top-level object into the config; the first problem is kept. A
// null value is a value of the wrong type.
class FieldReader {
  public:
    explicit FieldReader(const json& root) : root_(root), fields_(placeOf, false) {}

    bool failed() const { return fields_.failed(); }
    const std::string& problem() const { return fields_.problem(); }
    void fail(const char* key, const std::string& what) { fields_.failField("", key, what); }

    // A number from -limit to limit (docs/particle-format.md, Limits).
    void number(const char* key, float& out, double limit = PARTICLE_NUMBER_LIMIT) {
        // Only a number out of range is reported here. A value of another type falls through to
        // fields_.number, which also gets the current value of out as its fallback, so an absent
        // field keeps the config's default.
        const json* v = fields_.field(root_, key);
        if (v && v->is_number() && !finiteWithin(*v, limit))
            return fail(key, "must be a number from " + limitText(-limit) + " to " + limitText(limit));
        out = fields_.number(root_, key, out);
    }
    void count(const char* key, int& out, int most = PARTICLE_COUNT_LIMIT) {
        const json* v = fields_.field(root_, key);
        // Compared as a double, before any conversion to int, so a count such as 3e9, which an int
        // cannot hold, is still refused with a proper message.
        if (v && v->is_number() && v->get<double>() > most)
            return fail(key, "must be at most " + std::to_string(most));
        out = fields_.count(root_, key, out);
    }
    void boolean(const char* key, bool& out) { out = fields_.boolean(root_, key, out); }

    void color(const char* key, ParticleColor& out) {
        const json* v = fields_.field(root_, key);
        if (!v) return;
        // The size is tested before any indexing, and the loop stops at the first bad component.
        // The colour is taken whole or not at all: out is untouched on failure. Components outside
        // 0 to 1 are accepted, as ParticleEmitter clamps them after adding the spread.
        bool shaped = v->is_array() && v->size() == 4;
        for (std::size_t i = 0; shaped && i < 4; ++i)
            shaped = finiteWithin((*v)[i], PARTICLE_NUMBER_LIMIT);
        if (!shaped) return fail(key, "must be a list of 4 numbers [r, g, b, a]");
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
    }

    // A required or optional text field; nullptr when absent or not text (a problem is recorded
    // for the wrong type only).
    const std::string* text(const char* key) { return fields_.text(root_, key); }

  private:
    // Held by reference, so the parsed document must outlive the reader.
    const json& root_;
    JsonFields fields_;
};

// Keeps the slash so that a file name can be appended: "fx/fire.json" gives "fx/", and "fire.json"
// gives an empty string.
std::string folderOf(const std::string& fileName) {
    auto slash = fileName.find_last_of('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

ParticleLoadResult failure(const std::string& fileName, const std::string& problem) {
    ParticleLoadResult result;
    result.error = "particle file \"" + fileName + "\": " + problem;
    return result;
}

void readHeader(FieldReader& fields, const json& root) {
    auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != PARTICLE_FORMAT)
        return fields.fail("format", "must be \"" + std::string(PARTICLE_FORMAT) + "\"");
    // A file without a version is read as version 1.
    int version = 1;
    // The widest limit replaces the usual count limit, so a file from a newer format gets the
    // message about versions below and not one about a number being too big.
    fields.count("version", version, std::numeric_limits<int>::max());
    if (!fields.failed() && (version < 1 || version > PARTICLE_FORMAT_VERSION))
        fields.fail("version", "is " + std::to_string(version) + "; this game reads version " +
                                   std::to_string(PARTICLE_FORMAT_VERSION));
}

void readEmitter(FieldReader& fields, ParticleConfig& c) {
    if (const std::string* texture = fields.text("texture")) {
        // The name is later appended to the particle file's folder, so a separator would let it
        // point to another one.
        if (texture->empty() || texture->find_first_of("/\\") != std::string::npos)
            fields.fail("texture", "must be the name of a picture in the particle file's own folder");
        else
            c.texture = *texture;
    } else if (!fields.failed()) {
        // A null text means either absent or of the wrong type. The wrong type has already
        // recorded a problem, so only a clean reader means absent; this relies on the reader
        // having no problem when readEmitter starts.
        fields.fail("texture", "is missing");
    }
    if (const std::string* mode = fields.text("mode")) {
        if (*mode == "gravity")
            c.mode = EmitterMode::GRAVITY;
        else if (*mode == "radial")
            c.mode = EmitterMode::RADIAL;
        else
            fields.fail("mode", "must be \"gravity\" or \"radial\"");
    }
    fields.number("duration", c.duration, PARTICLE_DURATION_LIMIT);
    // The exact comparison works because -1 has an exact float value; -0.5 is refused.
    if (c.duration < 0 && c.duration != ParticleConfig::DURATION_INFINITY)
        fields.fail("duration", "must be -1 (for ever) or at least 0");
    fields.number("emissionRate", c.emissionRate, PARTICLE_RATE_LIMIT);
    if (c.emissionRate < 0) fields.fail("emissionRate", "must be at least 0");
    fields.count("maxParticles", c.maxParticles);
    fields.number("posVarX", c.posVarX);
    fields.number("posVarY", c.posVarY);
    fields.boolean("additive", c.additive);
    fields.boolean("autoRemove", c.autoRemove);
}

void readParticle(FieldReader& fields, ParticleConfig& c) {
    // No sign is checked here: ParticleEmitter makes no particle when the life it draws is not
    // above 0.
    fields.number("life", c.life, PARTICLE_LIFE_LIMIT);
    fields.number("lifeVar", c.lifeVar, PARTICLE_LIFE_LIMIT);
    fields.number("startSize", c.startSize);
    fields.number("startSizeVar", c.startSizeVar);
    fields.number("endSize", c.endSize);
    fields.number("endSizeVar", c.endSizeVar);
    fields.number("startSpin", c.startSpin);
    fields.number("startSpinVar", c.startSpinVar);
    fields.number("endSpin", c.endSpin);
    fields.number("endSpinVar", c.endSpinVar);
    fields.color("startColor", c.startColor);
    fields.color("startColorVar", c.startColorVar);
    fields.color("endColor", c.endColor);
    fields.color("endColorVar", c.endColorVar);
    fields.number("angle", c.angle);
    fields.number("angleVar", c.angleVar);
}

// The fields of both modes are read whatever the mode is, so a bad radial value also refuses a
// gravity file.
void readMotion(FieldReader& fields, ParticleConfig& c) {
    fields.number("speed", c.speed);
    fields.number("speedVar", c.speedVar);
    fields.number("gravityX", c.gravityX);
    fields.number("gravityY", c.gravityY);
    fields.number("radialAccel", c.radialAccel);
    fields.number("radialAccelVar", c.radialAccelVar);
    fields.number("tangentialAccel", c.tangentialAccel);
    fields.number("tangentialAccelVar", c.tangentialAccelVar);
    fields.number("startRadius", c.startRadius);
    fields.number("startRadiusVar", c.startRadiusVar);
    fields.number("endRadius", c.endRadius);
    fields.number("endRadiusVar", c.endRadiusVar);
    fields.number("rotatePerSecond", c.rotatePerSecond);
    fields.number("rotatePerSecondVar", c.rotatePerSecondVar);
}

}  // namespace

ParticleLoadResult parseParticleConfig(std::string_view text, const std::string& fileName) {
    JsonDocument document = parseJson(text);
    if (!document.error.empty()) return failure(fileName, "is not valid JSON (" + document.error + ")");
    const json& root = document.root;
    if (!root.is_object()) return failure(fileName, "must hold one JSON object");

    FieldReader fields(root);
    ParticleConfig config;
    readHeader(fields, root);
    if (!fields.failed()) readEmitter(fields, config);
    if (!fields.failed()) readParticle(fields, config);
    if (!fields.failed()) readMotion(fields, config);
    if (fields.failed()) return failure(fileName, fields.problem());

    ParticleLoadResult result;
    result.ok = true;
    result.config = config;
    // "fx/fire.json" with the texture "spark.png" gives "fx/spark.png". Whether that picture
    // exists is not checked here.
    result.texturePath = folderOf(fileName) + config.texture;
    return result;
}

ParticleLoadResult loadParticleConfig(const std::string& fileName) {
    auto& files = FileUtils::instance();
    if (fileName.empty()) return failure(fileName, "no file name given");
    if (!files.isFileExist(fileName)) return failure(fileName, "not found in the search paths");
    std::string error;
    std::string text = files.getStringFromFile(fileName, PARTICLE_FILE_LIMIT, &error);
    // Failure is told by the error text, not by empty contents, so an empty file goes on to the
    // parser.
    if (!error.empty()) return failure(fileName, error);
    return parseParticleConfig(text, fileName);
}

}  // namespace stage
