// JSON documents read field by field, for the engine's file formats (particles, armatures).
// parseJson turns text into a document or says where and why it is not JSON. JsonFields reads typed
// fields of an object and keeps the first problem met, written as the format's own messages place
// it; after a problem every read gives its fallback, so a reader can run on and stop at a
// convenient point.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace stage {

struct JsonDocument {
    nlohmann::json root;
    // Empty when the text is JSON; else the parser's reason ("parse error at line 2, column 5: ...").
    std::string error;
};
JsonDocument parseJson(std::string_view text);

class JsonFields {
  public:
    using json = nlohmann::json;
    // How a problem names the field key of the object at path ("field \"life\" ",
    // "armatures[0].z: "); the problem is that text followed by what is wrong.
    using Place = std::string (*)(const std::string& path, const char* key);

    // nullIsAbsent: a null value reads as a missing field (writers that emit null for "none"); else
    // it is a value of the wrong type.
    JsonFields(Place place, bool nullIsAbsent) : place_(place), nullIsAbsent_(nullIsAbsent) {}

    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // Keeps where + what unless a problem is already kept.
    void fail(const std::string& where, const std::string& what) {
        if (problem_.empty()) problem_ = where + what;
    }
    void failField(const std::string& path, const char* key, const std::string& what) {
        fail(place_(path, key), what);
    }

    // The field's value; null when it is missing (or null, when null counts as absent).
    const json* field(const json& object, const char* key) const;

    // Typed reads: the fallback when the field is missing or wrong (a wrong one is a problem). A
    // number must be finite and within a float's range, the type it is kept in.
    float number(const json& object, const char* key, float fallback, const std::string& path = "");
    // A whole number within ±1e9.
    int integer(const json& object, const char* key, int fallback, const std::string& path = "");
    // A whole number from 0 to the largest int.
    int count(const json& object, const char* key, int fallback, const std::string& path = "");
    bool boolean(const json& object, const char* key, bool fallback, const std::string& path = "");
    // Null when missing or not text.
    const std::string* text(const json& object, const char* key, const std::string& path = "");
    // An array field; null when missing (a problem when required) or not an array.
    const json* array(const json& object, const char* key, bool required, const std::string& path = "");

  private:
    Place place_;
    bool nullIsAbsent_;
    std::string problem_;
};

}  // namespace stage
