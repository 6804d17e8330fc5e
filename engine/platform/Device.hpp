// Device: what the application may know about the machine it runs on — the platform's name and the
// player's language as one of the application's own language codes (the table it passes in).
//
// Both come from the build and the system locale, and both can be overridden from the command line
// (--platform, --lang) so tests and screenshots can play any platform or language anywhere.
// Called from the UI thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

class Device {
  public:
    // "android", "ios", "windows", "mac" or "linux" for the build; the override when one is set.
    static std::string platformName();
    // The platform this binary was built for, ignoring any override.
    static std::string buildPlatformName();
    // Accepts "test", "android", "ios", "windows", "mac" and "linux"; anything else throws
    // stage::Error. An empty name removes the override.
    static void setPlatformOverride(const std::string& name);
    static bool isKnownPlatform(std::string_view name);

    // The languages an application ships: ISO 639-1 code (lower case) → the application's own code,
    // and the code that every other language gets.
    struct Languages {
        std::vector<std::pair<std::string, std::string>> fromIso;
        std::string fallback;
    };

    // The player's language as one of the application's codes: from the override when one is set,
    // else from the system locale.
    static std::string languageCode(const Languages& languages);
    // The override may be an application code ("gr") or an ISO 639-1 code ("de"); codes of
    // languages the application does not know give its fallback. An empty code removes it.
    static void setLanguageOverride(const std::string& code);

    // Maps an ISO 639-1 code (any case, "de") to the application's code ("gr"); unknown codes give
    // the fallback.
    static std::string languageForIso(const Languages& languages, std::string_view iso);
    // Whether code is one of the application's codes.
    static bool isLanguage(const Languages& languages, std::string_view code);

    // The application's code for a locale environment, read the POSIX way: LC_ALL, then
    // LC_MESSAGES, then LANG, the first one set and non-empty wins ("de_DE.UTF-8" gives the code of
    // "de"; "C" and "POSIX" give the fallback). getEnv defaults to the process environment; tests
    // pass their own.
    using EnvLookup = std::function<const char*(const char* name)>;
    static std::string languageFromLocale(const Languages& languages, const EnvLookup& getEnv = nullptr);

    // Drops both overrides (tests).
    static void resetOverrides();
};

}  // namespace stage
