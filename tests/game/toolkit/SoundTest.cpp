/*
 * Checks music, effects, random background music and voice clips through a recording audio backend
 * that logs events in place of producing sound. Tests call the sound helpers with resolved paths,
 * step a frame, then read the log or the backend's current state. The shared audio engine is
 * replaced before each test and cleared after it, so events do not carry over.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ToolkitSupport.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Random.hpp"
#include "app/common/Sound.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/core/Director.hpp"

namespace {

using Event = stage::RecordingAudioBackend::Event;

// Gives each test a fresh recorder and a small set of effect and music files in the English
// folder.
class SoundTest : public toolkit_test::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        audio = &stage::RecordingAudioBackend::installShared();
        // Events are timed by the director's clock, so they follow the frames a test steps and not
        // real time.
        audio->setClock([] { return stage::Director::instance().getTotalTime(); });
        for (const char* name : {"music_en/a.ogg", "music_en/b.ogg", "music_en/c.ogg", "music_en/pop.ogg",
                                 "music_en/btn_click.ogg"})
            files.put(name, "OggS and then some");
    }
    // Clears the shared engine before the base fixture goes; the recorder pointer is meant for use
    // between SetUp and here.
    void TearDown() override {
        stage::AudioEngine::setShared(nullptr);
        ToolkitFixture::TearDown();
    }

    // Not owned here; it points at the recorder installed in the shared engine.
    stage::RecordingAudioBackend* audio = nullptr;
};

// The second start passes false to turn looping off, while the first relies on the default. A new
// piece stops the one before it, so the first recorded stop names a.ogg.
TEST_F(SoundTest, MusicReplacesMusicAndLoopsByDefault) {
    orv::playMusic(orv::getMusicPath("a.ogg"));
    frames(1);
    orv::playMusic(orv::getMusicPath("b.ogg"), false);
    frames(1);
    EXPECT_EQ(audio->currentMusic(), "music_en/b.ogg");
    auto starts = audio->eventsOf(Event::Type::MusicStarted);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(starts[0].loop);
    EXPECT_FALSE(starts[1].loop);
    auto stops = audio->eventsOf(Event::Type::MusicStopped);
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops[0].name, "music_en/a.ogg");
}

// Handles are positive and differ even for the same file, which is what lets one copy be stopped
// while the other plays on. The optional second argument makes an effect loop.
TEST_F(SoundTest, TheSameEffectTwiceSoundsTwiceOverlapping) {
    int first = orv::playSound(orv::getMusicPath("pop.ogg"));
    int second = orv::playSound(orv::getMusicPath("pop.ogg"), true);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    frames(1);
    EXPECT_EQ(audio->playingEffects().size(), 2u);
    auto starts = audio->eventsOf(Event::Type::EffectStarted);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_FALSE(starts[0].loop);
    EXPECT_TRUE(starts[1].loop);

    // The handle stops that one effect only.
    stage::AudioEngine::shared().stopEffect(first);
    EXPECT_EQ(audio->playingEffects().count(first), 0u);
    EXPECT_EQ(audio->playingEffects().count(second), 1u);
}

// Zero is the answer for no effect, so callers can tell failure from a real handle; nothing
// reaches the backend either.
TEST_F(SoundTest, MissingFileGivesNoHandle) {
    EXPECT_EQ(orv::playSound(orv::getMusicPath("nothing.ogg")), 0);
    frames(1);
    EXPECT_TRUE(audio->eventsOf(Event::Type::EffectStarted).empty());
}

TEST_F(SoundTest, ButtonClickPlaysTheClickEffect) {
    EXPECT_GT(orv::playBtnSound(), 0);
    frames(1);
    EXPECT_EQ(audio->effectNamesStarted(), std::vector<std::string>{"music_en/btn_click.ogg"});
}

// The fixed seed makes the draws repeatable. With three pieces and 60 even draws, the chance of
// missing a given one is (2/3)^60, practically nil.
TEST_F(SoundTest, RandomMusicDrawsEveryPieceOfTheList) {
    orv::seedRandom(7);
    std::vector<std::string> names = orv::getMusicPath({"a.ogg", "b.ogg", "c.ogg"});
    std::set<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        orv::playRandBgMusic(names);
        frames(1);
        // A set drops repeats, so the comparison below asks whether each piece was heard, not how
        // often or in what order.
        heard.insert(audio->currentMusic());
    }
    EXPECT_EQ(heard, (std::set<std::string>{names.begin(), names.end()}));
    for (const auto& start : audio->eventsOf(Event::Type::MusicStarted))
        EXPECT_TRUE(start.loop);
}

}  // namespace

namespace {

// hello.ogg also exists in a French folder while pop.ogg is in English alone, and that is the
// difference between the two clips here. The volume limit is 0.4 × 0.6 = 0.24, so the music must
// fall by more than 40 percent.
TEST_F(SoundTest, AVoiceClipDucksTheMusicWhileItSpeaksAndAnEffectDoesNot) {
    files.put("music_en/hello.ogg", "OggS and then some");
    files.put("music_fr/hello.ogg", "OggS and then some");
    stage::AudioEngine::shared().setMusicVolume(0.4f);
    EXPECT_TRUE(orv::isVoiceClip(orv::getMusicPath("hello.ogg")));
    EXPECT_FALSE(orv::isVoiceClip(orv::getMusicPath("pop.ogg")));
    orv::playMusic(orv::getMusicPath("a.ogg"));
    orv::playSound(orv::getMusicPath("pop.ogg"));
    frames(1);
    // The effect is already playing at this point, which shows that it leaves the music volume
    // alone.
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.4f);
    int voice = orv::playSound(orv::getMusicPath("hello.ogg"));
    frames(1);
    EXPECT_LT(audio->musicVolume(), 0.4f * 0.6f);
    stage::AudioEngine::shared().stopEffect(voice);
    // Read without stepping a frame: stopping the voice brings the chosen volume of 0.4 back at
    // once, not the engine's default.
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.4f);
}

}  // namespace
