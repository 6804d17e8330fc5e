/*
 * These tests check how Device settles on a language code and a platform name. A language comes
 * from an override if one is set and otherwise from the locale variables, and is then looked up in
 * a table that the application supplies, with a default for what the table lacks. The overrides
 * are state shared by the whole process, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/Device.hpp"

using stage::Device;

namespace {

class DeviceTest : public testing::Test {
  protected:
    // Runs after a failed test too, so an override cannot leak into the next one.
    void TearDown() override { Device::resetOverrides(); }
};

// A table like a game's: most codes are the ISO ones, a few are the application's own.
const Device::Languages LANGUAGES = {{{"en", "en"},
                                      {"fr", "fr"},
                                      {"de", "gr"},
                                      {"es", "sp"},
                                      {"it", "it"},
                                      {"ru", "ru"},
                                      {"zh", "cn"},
                                      {"ko", "kr"},
                                      {"ja", "jp"},
                                      {"hu", "hu"},
                                      {"pt", "pt"},
                                      {"ar", "ar"}},
                                     "en"};

// The returned function owns the map, so the pointers it hands out stay valid as long as that
// function lives.
Device::EnvLookup envOf(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

}  // namespace

TEST_F(DeviceTest, IsoCodesMapToTheApplicationsCodes) {
    // Case does not matter, so "DE" gives "gr". The key has to match in full: "deu" falls back to
    // "en", and so does "gr", which is a value in the table and not an ISO key.
    const std::pair<const char*, const char*> cases[] = {
        {"de", "gr"}, {"es", "sp"}, {"ko", "kr"}, {"ja", "jp"}, {"zh", "cn"}, {"fr", "fr"},
        {"it", "it"}, {"ru", "ru"}, {"hu", "hu"}, {"pt", "pt"}, {"ar", "ar"}, {"en", "en"},
        {"DE", "gr"}, {"nl", "en"}, {"el", "en"}, {"gr", "en"}, {"", "en"},   {"deu", "en"},
    };
    for (auto [iso, game] : cases)
        EXPECT_EQ(Device::languageForIso(LANGUAGES, iso), game) << iso;
}

TEST_F(DeviceTest, LanguageFromLocaleFollowsPosixPrecedence) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    // LC_ALL goes before LC_MESSAGES, which goes before LANG. The language is the part before the
    // first _, -, . or @, so "pt-BR" gives "pt"; "C" and "POSIX" are not in the table and give the
    // default.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "gr"},
        {{{"LANG", "es_ES"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "jp"},
        {{{"LANG", "es_ES"}, {"LC_MESSAGES", "ja_JP"}, {"LC_ALL", "ko_KR.UTF-8"}}, "kr"},
        {{{"LC_ALL", ""}, {"LANG", "zh_TW.Big5"}}, "cn"},  // empty counts as unset
        {{{"LANG", "pt-BR"}}, "pt"},
        {{{"LANG", "fr@euro"}}, "fr"},
        {{{"LANG", "nl_NL.UTF-8"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        std::string described;
        for (const auto& [k, v] : c.env)
            described += k + "=" + v + " ";
        EXPECT_EQ(Device::languageFromLocale(LANGUAGES, envOf(c.env)), c.expected) << described;
    }
}

TEST_F(DeviceTest, LanguageOverrideTakesGameOrIsoCodes) {
    // Unlike the ISO lookup, an override may also be one of the application's own codes: "gr" and
    // "de" both give "gr".
    const std::pair<const char*, const char*> cases[] = {
        {"gr", "gr"}, {"de", "gr"}, {"kr", "kr"}, {"SP", "sp"}, {"fr", "fr"}, {"nl", "en"}, {"xx", "en"},
    };
    for (auto [given, expected] : cases) {
        Device::setLanguageOverride(given);
        EXPECT_EQ(Device::languageCode(LANGUAGES), expected) << given;
    }
    Device::setLanguageOverride("");
    // An empty override clears the earlier one. The result depends on the machine's locale, so it
    // is compared with the locale lookup and not with a fixed code.
    EXPECT_EQ(Device::languageCode(LANGUAGES), Device::languageFromLocale(LANGUAGES));
}

TEST_F(DeviceTest, PlatformIsTheBuildsUnlessOverridden) {
    EXPECT_EQ(Device::platformName(), "linux");
    for (const char* name : {"test", "android", "ios", "windows", "mac", "linux"}) {
        Device::setPlatformOverride(name);
        EXPECT_EQ(Device::platformName(), name);
    }
    // An unknown name is refused with an exception, before it can replace the current setting.
    EXPECT_THROW(Device::setPlatformOverride("amiga"), stage::Error);
    EXPECT_EQ(Device::platformName(), "linux");  // the last good override stays
    Device::setPlatformOverride("");
    EXPECT_EQ(Device::platformName(), "linux");
    EXPECT_EQ(Device::buildPlatformName(), "linux");
}
