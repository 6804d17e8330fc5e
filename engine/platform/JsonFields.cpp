/*
 * Turns text into a JSON tree and reads checked, typed values out of it. Each typed read looks its
 * key up through field(), tests the type and then any range, and reports a mismatch through
 * failField(), which keeps only the first one. A recorded problem does not stop later reads from
 * looking at their own fields, so callers check failed() before relying on the results.
 */
#include "engine/platform/JsonFields.hpp"

#include <cmath>
#include <limits>

namespace stage {

JsonDocument parseJson(std::string_view text) {
    JsonDocument document;
    try {
        document.root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, and also a number past a double's range ("1e400"), which the library
        // reports as out of range: both are a file that is not readable JSON, never a throw.
        document.error = error.what();
        // "[json.exception.parse_error.101] parse error at line 2, ..." -> "parse error at line 2, ..."
        if (auto close = document.error.find("] ");
            document.error.starts_with("[json.") && close != std::string::npos)
            document.error.erase(0, close + 2);
        // An empty error means success to the caller, so a failure must never leave it empty.
        if (document.error.empty()) document.error = "unreadable";
    }
    // After a failure root is still null, since the assignment never happened.
    return document;
}

// The pointer leads into the caller's document and lasts only as long as that value does. If
// object is not a JSON object, find() gives end() and the field reads as missing.
const JsonFields::json* JsonFields::field(const json& object, const char* key) const {
    auto it = object.find(key);
    if (it == object.end() || (nullIsAbsent_ && it->is_null())) return nullptr;
    return &*it;
}

float JsonFields::number(const json& object, const char* key, float fallback, const std::string& path) {
    const json* v = field(object, key);
    if (!v) return fallback;
    if (!v->is_number()) {
        failField(path, key, "must be a number");
        return fallback;
    }
    double d = v->get<double>();
    if (!std::isfinite(d)) {
        failField(path, key, "must be a finite number");
        return fallback;
    }
    // Stored as a float: a value past its range would become infinity there.
    if (std::fabs(d) > std::numeric_limits<float>::max()) {
        // For example, 1e39 is a finite double but exceeds the largest float, about 3.4e38.
        failField(path, key, "is past the range of a float");
        return fallback;
    }
    return static_cast<float>(d);
}

int JsonFields::integer(const json& object, const char* key, int fallback, const std::string& path) {
    const json* v = field(object, key);
    if (!v) return fallback;
    // A non-number becomes 0.5, which fails the whole-number test below, so one message covers
    // both cases. 3.0 is accepted as 3, while 2.5 is refused.
    double d = v->is_number() ? v->get<double>() : 0.5;
    if (d != std::floor(d) || std::abs(d) > 1e9) {
        failField(path, key, "must be an integer");
        return fallback;
    }
    return static_cast<int>(d);
}

int JsonFields::count(const json& object, const char* key, int fallback, const std::string& path) {
    const json* v = field(object, key);
    if (!v) return fallback;
    // Here -1 plays the same part: a non-number fails the d < 0 test.
    double d = v->is_number() ? v->get<double>() : -1;
    if (d < 0 || d != std::floor(d) || d > std::numeric_limits<int>::max()) {
        failField(path, key, "must be a whole number of at least 0");
        return fallback;
    }
    return static_cast<int>(d);
}

bool JsonFields::boolean(const json& object, const char* key, bool fallback, const std::string& path) {
    const json* v = field(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        failField(path, key, "must be true or false");
        return fallback;
    }
    return v->get<bool>();
}

const std::string* JsonFields::text(const json& object, const char* key, const std::string& path) {
    const json* v = field(object, key);
    if (!v) return nullptr;
    if (!v->is_string()) {
        failField(path, key, "must be text");
        return nullptr;
    }
    // Points at the string inside the document without copying it; an empty text gives a non-null
    // pointer.
    return v->get_ptr<const std::string*>();
}

const JsonFields::json* JsonFields::array(const json& object, const char* key, bool required,
                                          const std::string& path) {
    const json* v = field(object, key);
    if (!v) {
        // Without required, a missing array returns null and records nothing.
        if (required) failField(path, key, "is missing");
        return nullptr;
    }
    if (!v->is_array()) {
        failField(path, key, "must be an array");
        return nullptr;
    }
    return v;
}

}  // namespace stage
