// A real SDL_mixer run on SDL's dummy audio driver (the test main selects it): sounds decode on the
// loading thread, start through MainQueue and mix on the dummy device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AudioTestSupport.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/MixerAudioBackend.hpp"
#include "engine/audio/SoundFileStream.hpp"
#include "engine/platform/FileUtils.hpp"
#include "support/TempFolder.hpp"

using stage::AudioEngine;
using stage::MixerAudioBackend;

namespace {

// A mono 16-bit PCM WAV of a sine tone.
void writeTone(const std::string& path, double seconds) {
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
    auto put32 = [](std::ofstream& out, std::uint32_t v) {
        for (int b = 0; b < 4; ++b)
            out.put(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    auto put16 = [](std::ofstream& out, std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = frames * 2;
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class MixerAudioTest : public pelu_test::AudioFilesFixture {
  protected:
    void SetUp() override {
        AudioFilesFixture::SetUp();
        ASSERT_STREQ(SDL_getenv("SDL_AUDIODRIVER"), "dummy");
        writeTone((temp.path() / "short.wav").string(), 0.05);
        writeTone((temp.path() / "long.wav").string(), 3.0);
        stage::FileUtils::instance().setSearchPaths({temp.path().string()});
        auto backend = std::make_unique<MixerAudioBackend>();
        mixer = backend.get();
        audio = std::make_unique<AudioEngine>(std::move(backend));
    }
    void TearDown() override {
        audio.reset();
        AudioFilesFixture::TearDown();
    }

    test::TempFolder temp;
    MixerAudioBackend* mixer = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

}  // namespace

TEST_F(MixerAudioTest, OggAndWavPlayOnTheDummyDevice) {
    EXPECT_FALSE(mixer->isOpen());  // nothing asked for yet: no device
    int effect = audio->playEffect("beep.ogg", true);
    ASSERT_GT(effect, 0);
    EXPECT_TRUE(mixer->isOpen());
    ASSERT_TRUE(pelu_test::drainUntil([&] { return mixer->isEffectPlaying(effect); }));

    audio->playMusic("long.wav");
    ASSERT_TRUE(pelu_test::drainUntil([&] { return mixer->isMusicPlaying(); }));
    audio->setMusicVolume(0.4f);

    audio->pauseAll();
    int whilePaused = audio->playEffect("beep.ogg", true);  // loaded: starts at once, paused
    EXPECT_TRUE(mixer->isEffectPlaying(whilePaused));
    audio->resumeAll();
    EXPECT_TRUE(mixer->isMusicPlaying());

    audio->stopEffect(effect);
    EXPECT_FALSE(audio->isEffectPlaying(effect));
    EXPECT_TRUE(audio->isEffectPlaying(whilePaused));
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(whilePaused));
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());

    // The music file played whole once its loop is off: a short one ends by itself.
    audio->playMusic("short.wav", false);
    ASSERT_TRUE(pelu_test::drainUntil([&] { return !audio->isMusicPlaying(); }));
}

TEST_F(MixerAudioTest, MissingAndUndecodableFilesPlayNothing) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio->playEffect("missing.ogg"), 0);
    int truncated = audio->playEffect("truncated.ogg");
    EXPECT_GT(truncated, 0);
    audio->playMusic("broken.ogg");
    ASSERT_TRUE(pelu_test::drainUntil(
        [&] { return !audio->isEffectPlaying(truncated) && !audio->isMusicPlaying(); }));
    EXPECT_EQ(audio->playEffect("truncated.ogg"), 0);
    std::string console = testing::internal::GetCapturedStderr();
    // Missing, undecodable effect, undecodable music, known-bad request: one line each.
    EXPECT_EQ(pelu_test::lineCount(console), 4) << console;

    // The engine goes on working.
    int good = audio->playEffect("beep.ogg", true);
    EXPECT_TRUE(pelu_test::drainUntil([&] { return mixer->isEffectPlaying(good); }));
}

TEST_F(MixerAudioTest, ManyEffectsGetChannelsAndStaleHandlesStopNothing) {
    audio->preloadEffect("short.wav");
    audio->preloadEffect("long.wav");
    int first = audio->playEffect("short.wav");
    ASSERT_TRUE(pelu_test::drainUntil([&] { return mixer->isEffectPlaying(first); }));
    ASSERT_TRUE(pelu_test::drainUntil([&] { return !audio->isEffectPlaying(first); }));  // ended by itself

    // More looping effects than the first channel allocation; the first takes the freed channel.
    std::vector<int> handles;
    for (int i = 0; i < MixerAudioBackend::FIRST_CHANNELS + 4; ++i)
        handles.push_back(audio->playEffect("long.wav", true));
    ASSERT_TRUE(pelu_test::drainUntil([&] {
        for (int h : handles)
            if (!mixer->isEffectPlaying(h)) return false;
        return true;
    }));
    audio->stopEffect(first);  // its channel belongs to another effect now
    for (int h : handles)
        EXPECT_TRUE(audio->isEffectPlaying(h)) << h;
    audio->stopEffect(handles[3]);
    EXPECT_FALSE(audio->isEffectPlaying(handles[3]));
    EXPECT_TRUE(audio->isEffectPlaying(handles[4]));
}

// A sound file is read only when it is a regular file within its kind's limit: a sparse file that
// claims 64 GiB is refused before anything is read (SDL_mixer would read it whole), with one line,
// and the engine plays on.
TEST_F(MixerAudioTest, OversizedOrSpecialSoundFilesAreRefusedWithOneLineEach) {
    const std::string huge = temp.put("huge.ogg", "OggS");
    std::filesystem::resize_file(huge, 64ull << 30);
    ASSERT_EQ(::mkfifo((temp.path() / "fifo.ogg").c_str(), 0644), 0);
    testing::internal::CaptureStderr();
    int effect = audio->playEffect("huge.ogg");
    audio->playMusic(huge);
    ASSERT_TRUE(
        pelu_test::drainUntil([&] { return !audio->isEffectPlaying(effect) && !audio->isMusicPlaying(); }));
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pelu_test::lineCount(console), 2) << console;
    EXPECT_NE(console.find("68719476736 bytes, more than the 4194304 a sound may be"), std::string::npos)
        << console;
    EXPECT_NE(console.find("more than the 16777216 a sound may be"), std::string::npos) << console;

    // A FIFO is no file to play (it is not found), and opened by its path it is refused at once.
    std::string error;
    std::atomic<bool> never{false};
    EXPECT_EQ(stage::openSoundFile((temp.path() / "fifo.ogg").string(), 1000, never, error), nullptr);
    EXPECT_EQ(error, "the file is not a regular file");

    int good = audio->playEffect("beep.ogg", true);
    EXPECT_TRUE(pelu_test::drainUntil([&] { return mixer->isEffectPlaying(good); }));
}

// Once abandoned, a stream reads nothing more: a decoder half-way through a long file gives up at
// its next read, so the game's exit does not wait for it.
TEST_F(MixerAudioTest, AnAbandonedStreamEndsAtItsNextRead) {
    std::atomic<bool> abandon{false};
    std::string error;
    SDL_RWops* stream = stage::openSoundFile((temp.path() / "long.wav").string(), 1u << 20, abandon, error);
    ASSERT_NE(stream, nullptr) << error;
    char bytes[64];
    EXPECT_EQ(SDL_RWread(stream, bytes, 1, sizeof bytes), sizeof bytes);
    abandon = true;
    EXPECT_EQ(SDL_RWread(stream, bytes, 1, sizeof bytes), 0u);
    SDL_RWclose(stream);
}
