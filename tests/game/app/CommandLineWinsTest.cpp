// The desktop program over a saved state where a parent chose German and no music: a plain run
// takes the choices, a run with --lang or --mute keeps the command line's for that run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "app/common/Paths.hpp"
#include "app/elements/AppMgr.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/KeyValueStore.hpp"
#include "support/TempFolder.hpp"

namespace {

struct Played {
    std::string lang;
    float music;
    float effects;
};

Played play(const test::TempFolder& data, const std::string& lang, bool mute) {
    setenv("PELU_ROOT", PELU_SOURCE_DIR, 1);
    LaunchOptions options;
    options.headless = true;
    options.seconds = 0.5;
    options.dataDir = data.path().string();
    options.lang = lang;
    options.mute = mute;
    EXPECT_EQ(runGame(options), 0);
    unsetenv("PELU_ROOT");
    auto& audio = stage::AudioEngine::shared();
    return {orv::getCurrentLang(), audio.getMusicVolume(), audio.getEffectsVolume()};
}

TEST(CommandLineWins, LangAndMuteHoldForTheirRunOverTheParentsChoices) {
    test::TempFolder data;
    {
        auto store = stage::KeyValueStore::openFile(data.file("state.db"));
        store->setInteger("version.dat", 1);
        store->setString("corner.dat1", "{\n[\"lang\"]=\"gr\",\n[\"music\"]=false,\n}");
    }
    Played plain = play(data, "", false);
    EXPECT_EQ(plain.lang, "gr");
    EXPECT_FLOAT_EQ(plain.music, 0);
    EXPECT_FLOAT_EQ(plain.effects, AppMgr::EFFECTS_VOLUME);

    Played french = play(data, "fr", false);
    EXPECT_EQ(french.lang, "fr");
    EXPECT_FLOAT_EQ(french.effects, AppMgr::EFFECTS_VOLUME);

    Played muted = play(data, "", true);
    EXPECT_EQ(muted.lang, "gr");
    EXPECT_FLOAT_EQ(muted.music, 0);
    EXPECT_FLOAT_EQ(muted.effects, 0);
}

}  // namespace
