#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "AudioTestSupport.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/platform/FileUtils.hpp"

using stage::AudioEngine;
using stage::MainQueue;
using stage::RecordingAudioBackend;
using Type = RecordingAudioBackend::Event::Type;

namespace {

// The engine owns the backend; recording only points into it and is valid as long as audio is. The
// clock callback reads now through this, and now is declared before audio so that it outlives the
// engine on destruction.
class AudioEngineTest : public pelu_test::AudioFilesFixture {
  protected:
    void SetUp() override {
        AudioFilesFixture::SetUp();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move below, which leaves backend empty.
        recording = backend.get();
        recording->setClock([this] { return now; });
        audio = std::make_unique<AudioEngine>(std::move(backend));
    }
    // A frame boundary: the Director drains MainQueue at the start of each frame.
    void nextFrame(double time) {
        // The time is set before draining, so sounds started by a completion are stamped with the
        // new frame's time.
        now = time;
        MainQueue::instance().drain();
    }

    double now = 0.0;
    RecordingAudioBackend* recording = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

}  // namespace

TEST_F(AudioEngineTest, EffectStartsWhenItsFileIsLoadedThenAtOnce) {
    int first = audio->playEffect("beep.ogg");
    EXPECT_GT(first, 0);
    EXPECT_TRUE(audio->isEffectPlaying(first));                     // waiting for its file counts
    EXPECT_TRUE(recording->eventsOf(Type::EffectStarted).empty());  // not before the hand-over

    nextFrame(1.5);
    auto started = recording->eventsOf(Type::EffectStarted);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].handle, first);
    EXPECT_EQ(started[0].name, "beep.ogg");
    EXPECT_EQ(started[0].path, pelu_test::audioDataFolder() + "beep.ogg");
    EXPECT_DOUBLE_EQ(started[0].time, 1.5);
    EXPECT_FALSE(started[0].loop);

    // Loaded now: the same file again starts at once, overlapping, with its own handle.
    now = 2.0;
    // No frame has run since the clock moved, so an event stamped 2.0 can only come from inside
    // this call.
    int second = audio->playEffect("beep.ogg", true);
    EXPECT_NE(second, first);
    started = recording->eventsOf(Type::EffectStarted);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].handle, second);
    EXPECT_DOUBLE_EQ(started[1].time, 2.0);
    EXPECT_TRUE(started[1].loop);
    EXPECT_EQ(recording->playingEffects().size(), 2u);

    audio->stopEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));
    audio->stopEffect(first);  // twice, and unknown handles, are ignored
    audio->stopEffect(0);
    audio->stopEffect(9999);
    auto stopped = recording->eventsOf(Type::EffectStopped);
    // Four stop calls, one event: the repeated stop and the two unknown handles never show up as
    // stops.
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].handle, first);
}

TEST_F(AudioEngineTest, EffectStoppedBeforeItsFileLoadedNeverStarts) {
    // Both requests wait for the same file, yet each has its own handle, so cancelling one must
    // not take the other with it.
    int cancelled = audio->playEffect("beep.ogg");
    int kept = audio->playEffect("beep.ogg");
    audio->stopEffect(cancelled);
    EXPECT_FALSE(audio->isEffectPlaying(cancelled));
    nextFrame(0.1);
    ASSERT_EQ(recording->playingEffects().size(), 1u);
    EXPECT_TRUE(recording->playingEffects().count(kept));

    // stopAllEffects also cancels effects still waiting for their file.
    audio->stopAllEffects();
    audio->preloadMusic("beep.ogg");                   // a load of another kind in flight is not an effect
    int waiting = audio->playEffect("truncated.ogg");  // not loaded yet
    audio->stopAllEffects();
    nextFrame(0.2);
    EXPECT_FALSE(audio->isEffectPlaying(waiting));
    EXPECT_TRUE(recording->playingEffects().empty());
    // Each call is passed on to the backend, even the second, when no effect was sounding.
    EXPECT_EQ(recording->stopAllEffectsCount(), 2);
}

TEST_F(AudioEngineTest, MissingOrBrokenFilesGiveNoSoundAndOneLineEach) {
    testing::internal::CaptureStderr();
    // A missing file is noticed in the call itself, hence handle 0. A file that exists but can't
    // be decoded gets a real handle first and loses it when the load fails.
    EXPECT_EQ(audio->playEffect("no/such.ogg"), 0);
    std::string missing = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pelu_test::lineCount(missing), 1) << missing;
    EXPECT_NE(missing.find("no/such.ogg"), std::string::npos) << missing;

    int broken = audio->playEffect("broken.ogg");
    EXPECT_GT(broken, 0);  // the file exists; its decoding comes later
    // The capture begins only now, so the single line counted below comes from the frame in which
    // the failed load arrives.
    testing::internal::CaptureStderr();
    nextFrame(0.5);
    std::string failed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pelu_test::lineCount(failed), 1) << failed;
    EXPECT_FALSE(audio->isEffectPlaying(broken));

    testing::internal::CaptureStderr();
    EXPECT_EQ(audio->playEffect("broken.ogg"), 0);  // known bad now: no handle at all
    audio->playMusic("no/such/music.ogg");
    // One line for the effect already known to be bad, one for the missing music.
    EXPECT_EQ(pelu_test::lineCount(testing::internal::GetCapturedStderr()), 2);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_TRUE(recording->eventsOf(Type::EffectStarted).empty());
    EXPECT_TRUE(recording->eventsOf(Type::MusicStarted).empty());
}

TEST_F(AudioEngineTest, NewMusicReplacesTheOldEvenBeforeItLoads) {
    // Names now resolve through the search path, so "beep.ogg" and "../data/beep.ogg" lead to the
    // same file on disk under different spellings.
    stage::FileUtils::instance().setRootFolder(PELU_SOURCE_DIR "/tests/engine/");
    stage::FileUtils::instance().setSearchPaths({"audio/data"});
    audio->playMusic("beep.ogg");
    EXPECT_TRUE(audio->isMusicPlaying());
    nextFrame(1.0);
    EXPECT_EQ(recording->currentMusic(), "beep.ogg");
    EXPECT_TRUE(recording->eventsOf(Type::MusicStarted).at(0).loop);  // music loops by default

    // A second piece stops the first at once; a third asked for before the second loaded wins.
    audio->playMusic("truncated.ogg", false);
    // The old piece is already silent although no frame has run and the new one is not loaded.
    EXPECT_EQ(recording->currentMusic(), "");
    audio->playMusic("../data/beep.ogg", false);
    nextFrame(2.0);
    auto started = recording->eventsOf(Type::MusicStarted);
    // beep.ogg and the third request. The second was replaced while waiting, so its load must
    // start nothing.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].name, "../data/beep.ogg");
    EXPECT_FALSE(started[1].loop);

    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    auto stops = recording->eventsOf(Type::MusicStopped);
    // The first stop came from asking for the second piece while the clock still read 1.0, the
    // other from stopMusic at 2.0. The piece that never started has no stop event.
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].name, "beep.ogg");
    EXPECT_DOUBLE_EQ(stops[0].time, 1.0);
    EXPECT_DOUBLE_EQ(stops[1].time, 2.0);

    // Stopping music that still waits for its file cancels it.
    audio->playMusic("./beep.ogg");  // another spelling: another file to load
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    nextFrame(3.0);
    // Still the two starts from before: the cancelled request added none when its load arrived.
    EXPECT_EQ(recording->eventsOf(Type::MusicStarted).size(), 2u);
}

TEST_F(AudioEngineTest, VolumesAndPauseReachTheBackend) {
    audio->setMusicVolume(0.4f);
    // Volumes are clamped to the range 0 to 1: 1.7 becomes 1, and -1 below becomes 0.
    audio->setEffectsVolume(1.7f);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.4f);
    audio->setEffectsVolume(-1.0f);
    EXPECT_FLOAT_EQ(recording->effectsVolume(), 0.0f);

    // Repeated calls are all passed to the backend rather than folded into one. Pauses and resumes
    // are balanced here, so this does not settle whether a single resume would undo several
    // pauses.
    for (int i = 0; i < 7; ++i)
        audio->pauseAll();
    EXPECT_TRUE(audio->isPaused());
    EXPECT_TRUE(recording->isOutputPaused());
    for (int i = 0; i < 7; ++i)
        audio->resumeAll();
    EXPECT_FALSE(audio->isPaused());
    EXPECT_EQ(recording->pauseCount(), 7);
    EXPECT_EQ(recording->resumeCount(), 7);
}

TEST_F(AudioEngineTest, PreloadedEffectStartsAtOnce) {
    audio->preloadEffect("beep.ogg");
    // Completes the preload. The clock then moves without another frame, so a start at 0.25 proves
    // that playing did not wait for the queue.
    nextFrame(0.0);
    now = 0.25;
    int handle = audio->playEffect("beep.ogg");
    ASSERT_EQ(recording->eventsOf(Type::EffectStarted).size(), 1u);
    EXPECT_EQ(recording->eventsOf(Type::EffectStarted)[0].handle, handle);
    EXPECT_DOUBLE_EQ(recording->eventsOf(Type::EffectStarted)[0].time, 0.25);
}

TEST_F(AudioEngineTest, BackgroundLoadsArriveThroughMainQueue) {
    recording->setDecodesInBackground(true);
    int handle = audio->playEffect("beep.ogg");
    // With decoding on another thread, one drain may come before the completion is posted, so this
    // keeps draining for up to two seconds.
    ASSERT_TRUE(pelu_test::drainUntil([&] { return !recording->playingEffects().empty(); }));
    EXPECT_TRUE(recording->playingEffects().count(handle));
}

TEST_F(AudioEngineTest, EngineGoneBeforeItsLoadArrivesIsHarmless) {
    recording->setDecodesInBackground(true);
    audio->playEffect("beep.ogg");
    audio->playMusic("beep.ogg");
    audio.reset();  // waits for the running decode; the completion finds no engine
    // The backend went away with the engine, so the pointer must not be used again.
    recording = nullptr;
    pelu_test::drainUntil([] { return MainQueue::instance().pending() == 0; });
    EXPECT_EQ(MainQueue::instance().pending(), 0u);
}

TEST(AudioEngineShared, DefaultsToSilentAndInstallsRecording) {
    stage::FileUtils::resetInstance();
    // The shared engine outlives a single test, so it is cleared first to see the default and
    // again at the end to leave no recording backend for later tests.
    AudioEngine::setShared(nullptr);
    EXPECT_NE(dynamic_cast<stage::NullAudioBackend*>(&AudioEngine::shared().backend()), nullptr);

    RecordingAudioBackend& recording = RecordingAudioBackend::installShared();
    EXPECT_EQ(&AudioEngine::shared().backend(), &recording);
    AudioEngine::shared().pauseAll();
    EXPECT_EQ(recording.pauseCount(), 1);
    AudioEngine::setShared(nullptr);
}

TEST(AudioEngineMute, MutedEngineChecksFilesButOpensNoDevice) {
    stage::FileUtils::resetInstance();
    stage::FileUtils::instance().setRootFolder(pelu_test::audioDataFolder());
    auto audio = AudioEngine::createDesktop(true);
    EXPECT_NE(dynamic_cast<stage::NullAudioBackend*>(&audio->backend()), nullptr);
    int handle = audio->playEffect("beep.ogg", true);
    MainQueue::instance().drain();
    EXPECT_TRUE(audio->isEffectPlaying(handle));
    // Muting does not hide a wrong file name: a missing file still yields handle 0.
    EXPECT_EQ(audio->playEffect("missing.ogg"), 0);
    stage::FileUtils::resetInstance();
}

TEST_F(AudioEngineTest, VoiceClipsDuckTheMusicWhileTheySoundAndItComesBackWhenTheLastEnds) {
    audio->setMusicVolume(0.4f);
    audio->preloadEffect("beep.ogg");
    // The file is loaded ahead so that the clips below sound within their calls and the volume can
    // be checked without running a frame.
    nextFrame(0.0);
    audio->playEffect("beep.ogg");  // an ordinary effect leaves the music alone
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.4f);

    // The third argument marks a voice clip.
    int first = audio->playEffect("beep.ogg", false, true);
    int second = audio->playEffect("beep.ogg", false, true);
    // The default duck factor is one half: 0.4 * 0.5 = 0.2. Two clips at once duck only once,
    // otherwise this would be 0.1.
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.4f);  // the volume set is unchanged
    audio->setMusicVolume(0.8f);                     // a change meanwhile is ducked too
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.4f);
    audio->stopEffect(first);
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.4f);  // the second still speaks

    // Stopping through the backend bypasses the engine, which notices the end and restores the
    // music only in the next frame.
    audio->backend().stopEffect(second);  // it ends on its own
    nextFrame(0.1);
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.8f);

    audio->playEffect("beep.ogg", false, true);
    audio->setDuckVolume(0.25f);
    // A new factor applies at once to a clip already sounding: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.2f);
    audio->stopAllEffects();
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.8f);
    EXPECT_EQ(audio->playEffect("nowhere.ogg", false, true), 0);  // nothing sounds: no ducking
    EXPECT_FLOAT_EQ(recording->musicVolume(), 0.8f);
}

namespace {

// A backend whose decode lasts until it is told to give up (or 20 s pass, which the test counts
// as the engine having waited for it).
class EndlessDecodeBackend : public stage::AudioBackend {
  public:
    bool decodesInBackground() const override { return true; }
    void startMusic(const stage::SoundRequest&, const std::shared_ptr<stage::AudioClip>&) override {}
    void stopMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}
    void startEffect(int, const stage::SoundRequest&, const std::shared_ptr<stage::AudioClip>&) override {}
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    bool isEffectPlaying(int) const override { return false; }
    void setEffectsVolume(float) override {}
    void pauseOutput() override {}
    void resumeOutput() override {}
    std::shared_ptr<stage::AudioClip> decode(stage::SoundKind, const std::string&,
                                             std::string& error) override {
        started = true;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!abandoned && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        gaveUp = abandoned.load();
        error = "abandoned";
        return nullptr;
    }
    void abandonLoads() override { abandoned = true; }

    std::atomic<bool> started{false}, abandoned{false};
    static inline std::atomic<bool> gaveUp{false};
};

}  // namespace

// The engine goes (the game exits) while a sound is being decoded: the decode is told to give up
// before the engine waits for its thread, so the exit does not wait for the load.
TEST_F(AudioEngineTest, GoingAwayAbandonsTheDecodeUnderWay) {
    auto backend = std::make_unique<EndlessDecodeBackend>();
    EndlessDecodeBackend* endless = backend.get();
    EndlessDecodeBackend::gaveUp = false;
    auto engine = std::make_unique<AudioEngine>(std::move(backend));
    engine->playEffect("beep.ogg");
    while (!endless->started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.reset();
    EXPECT_TRUE(EndlessDecodeBackend::gaveUp) << "the engine waited for the whole decode";
    MainQueue::instance().drain();
}

// A rotation of patients plays dozens of voice clips once each: the decoded effects kept stay
// within the limit, the least recently used going first, and a sounding one is never let go.
TEST_F(AudioEngineTest, DecodedEffectsKeptWithinTheirLimitLeastRecentlyUsedFirst) {
    recording->setClipBytes(100);
    audio->setEffectCacheLimit(250);  // two clips and a half
    auto decodesOf = [this](const std::string& name) {
        auto paths = recording->decodedPaths();
        return std::count(paths.begin(), paths.end(), pelu_test::audioDataFolder() + name);
    };

    int beep = audio->playEffect("beep.ogg", true);  // loops: it sounds all along
    nextFrame(0.1);
    audio->stopEffect(audio->playEffect("boop.ogg"));
    nextFrame(0.2);
    audio->playEffect("boop.ogg");  // kept, so it starts at once and becomes the newest
    audio->stopAllEffects();
    beep = audio->playEffect("beep.ogg", true);
    nextFrame(0.3);
    audio->playEffect("bell.ogg");  // a third clip: boop, the least recently used, goes
    nextFrame(0.4);
    EXPECT_EQ(decodesOf("beep.ogg"), 1);
    EXPECT_EQ(decodesOf("bell.ogg"), 1);

    int boop = audio->playEffect("boop.ogg");  // decoded anew, started at the next frame
    EXPECT_TRUE(audio->isEffectPlaying(boop));
    nextFrame(0.5);
    EXPECT_EQ(decodesOf("boop.ogg"), 2);
    EXPECT_EQ(recording->eventsOf(Type::EffectStarted).back().handle, boop);

    // Every clip sounds now: none goes, whatever the limit.
    audio->setEffectCacheLimit(0);
    audio->playEffect("beep.ogg");
    EXPECT_EQ(decodesOf("beep.ogg"), 1);
    EXPECT_TRUE(audio->isEffectPlaying(beep));
}
