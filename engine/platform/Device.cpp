/*
 * Answers platform and language queries from the overrides first, then from the build macros or
 * the locale environment. Both overrides live in one shared static without locking, so calls must
 * stay on one thread. Language answers pass through the caller's table, which is searched in
 * order.
 */
#include "engine/platform/Device.hpp"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/ErrorGuard.hpp"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace stage {

namespace {

struct Overrides {
    std::string platform;
    std::string language;
};

Overrides& overrides() {
    static Overrides values;
    return values;
}

constexpr std::array<std::string_view, 6> PLATFORMS = {"test", "android", "ios", "windows", "mac", "linux"};

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string Device::buildPlatformName() {
#if defined(__ANDROID__)
    return "android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // Must be tested before the plain __APPLE__ branch, which iOS builds satisfy as well.
    return "ios";
#elif defined(__APPLE__)
    return "mac";
#elif defined(_WIN32)
    return "windows";
#else
    return "linux";
#endif
}

std::string Device::platformName() {
    const std::string& forced = overrides().platform;
    return forced.empty() ? buildPlatformName() : forced;
}

bool Device::isKnownPlatform(std::string_view name) {
    for (auto known : PLATFORMS)
        if (known == name) return true;
    return false;
}

void Device::setPlatformOverride(const std::string& name) {
    if (!name.empty() && !isKnownPlatform(name))
        throw Error("unknown platform \"" + name + "\" (expected test, android, ios, windows, mac or linux)");
    overrides().platform = name;
}

std::string Device::languageForIso(const Languages& languages, std::string_view iso) {
    // Only the input is lowered, so the table's ISO codes must be lower case to match.
    std::string code = lowered(iso);
    for (const auto& [isoCode, appCode] : languages.fromIso)
        if (isoCode == code) return appCode;
    return languages.fallback;
}

bool Device::isLanguage(const Languages& languages, std::string_view code) {
    for (const auto& entry : languages.fromIso)
        if (entry.second == code) return true;
    return false;
}

std::string Device::languageFromLocale(const Languages& languages, const EnvLookup& getEnv) {
    auto lookup = [&](const char* name) -> const char* { return getEnv ? getEnv(name) : std::getenv(name); };
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(variable);
        if (!value || !*value) continue;
        std::string_view locale(value);
        // "de_DE.UTF-8", "de-DE", "de@euro": the language is what comes before the first separator.
        std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
        // The first non-empty variable decides even if its language is unknown: LC_ALL=C with
        // LANG=de_DE gives the fallback, not German.
        return languageForIso(languages, language);
    }
    return languages.fallback;
}

std::string Device::languageCode(const Languages& languages) {
    const std::string& forced = overrides().language;
    if (forced.empty()) return languageFromLocale(languages);
    std::string code = lowered(forced);
    // Application codes are tried before ISO codes. With a table of de → gr, "gr" is returned as
    // it is, while "DE" is lowered, is no application code, and maps to "gr".
    return isLanguage(languages, code) ? code : languageForIso(languages, code);
}

void Device::setLanguageOverride(const std::string& code) {
    // Stored unchecked, because the language table is only known when languageCode is called.
    overrides().language = code;
}

void Device::resetOverrides() {
    overrides() = Overrides{};
}

}  // namespace stage
