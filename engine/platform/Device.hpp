// Device: what the game may know about the machine it runs on — the platform's name and the
// player's language as the game's two-letter code.
//
// Both come from the build and the system locale, and both can be overridden from the command line
// (--platform, --lang) so tests and screenshots can play any platform or language anywhere.
// Called from the UI thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

    // The game's language code: "en", "fr", "gr", "sp", "it", "ru", "cn", "kr", "jp", "hu", "pt" or
    // "ar". Taken from the override when one is set, else from the system locale.
    static std::string languageCode();
    // The override may be a game code ("gr") or an ISO 639-1 code ("de"); codes of languages the
    // game does not know give "en". An empty code removes the override.
    static void setLanguageOverride(const std::string& code);

    // Maps an ISO 639-1 code (any case, "de") to the game's code ("gr"); unknown codes give "en".
    static std::string gameLanguageForIso(std::string_view iso);
    // Whether code is one of the twelve game codes.
    static bool isGameLanguage(std::string_view code);

    // The game code for a locale environment, read the POSIX way: LC_ALL, then LC_MESSAGES, then
    // LANG, the first one set and non-empty wins ("de_DE.UTF-8" gives "gr"; "C" and "POSIX" give
    // "en"). getEnv defaults to the process environment; tests pass their own.
    using EnvLookup = std::function<const char*(const char* name)>;
    static std::string languageFromLocale(const EnvLookup& getEnv = nullptr);

    // Drops both overrides (tests).
    static void resetOverrides();
};

}  // namespace stage
