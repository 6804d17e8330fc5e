// Every sound in res/ sits in the loudness band of its kind, so a parent can leave the sound on:
// voice clips (the lines found in every language folder) all equally loud, effects below them,
// the music at the game's music volume below both, and nothing clipping. Loudness is the
// integrated, K-weighted and gated measure (LUFS, as the asset pipeline's loudness step uses), the
// channels' powers summed, a mono clip counted once; each file is decoded by SDL_mixer as the game
// decodes it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/elements/AppMgr.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int RATE = 44100;

// One biquad stage, run over a signal in place.
struct Biquad {
    double b0, b1, b2, a1, a2;
    void run(std::vector<double>& x) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
};

// The K-weighting: the head's high shelf, then the high pass, designed for the rate.
void kWeight(std::vector<double>& x, double rate) {
    double k = std::tan(M_PI * 1681.974450955533 / rate), q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
           2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}
        .run(x);
    k = std::tan(M_PI * 38.13547087602444 / rate), q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}.run(x);
}

struct Level {
    double lufs = -INFINITY;
    double peakDb = -INFINITY;
};

// 400 ms blocks stepped by 100 ms (one block for a shorter clip), gated at -70 LUFS and 10 LU
// below the mean of the blocks above that.
Level measure(const std::vector<std::vector<double>>& channels) {
    Level level;
    double peak = 0;
    std::vector<std::vector<double>> weighted = channels;
    for (auto& ch : weighted) {
        for (double v : ch)
            peak = std::max(peak, std::abs(v));
        kWeight(ch, RATE);
    }
    level.peakDb = peak > 0 ? 20 * std::log10(peak) : -INFINITY;
    const std::size_t length = weighted.front().size(), size = RATE * 4 / 10, step = size / 4;
    std::vector<double> powers;
    for (std::size_t s = 0; s == 0 || s + size <= length; s += step) {
        std::size_t e = std::min(length, s + size);
        double p = 0;
        for (const auto& ch : weighted) {
            double sum = 0;
            for (std::size_t i = s; i < e; ++i)
                sum += ch[i] * ch[i];
            p += sum / static_cast<double>(e - s);
        }
        powers.push_back(p);
        if (length < size) break;
    }
    auto lufs = [](double p) { return p > 0 ? -0.691 + 10 * std::log10(p) : -INFINITY; };
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        int n = 0;
        for (double p : powers)
            if (lufs(p) > threshold) sum += p, ++n;
        return n ? sum / n : 0.0;
    };
    double ungated = gatedMean(-70);
    if (ungated <= 0) return level;
    level.lufs = lufs(gatedMean(lufs(ungated) - 10));
    return level;
}

// The file's samples as SDL_mixer decodes them for a 44.1 kHz stereo float output.
std::vector<std::vector<double>> decode(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    std::size_t frames = chunk->alen / sizeof(float) / 2;
    std::vector<std::vector<double>> channels(2, std::vector<double>(frames));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < 2; ++c)
            channels[c][i] = samples[i * 2 + c];
    Mix_FreeChunk(chunk);
    // A mono file comes out on both channels alike: it is one channel's worth of sound.
    if (channels[0] == channels[1]) channels.pop_back();
    return channels;
}

enum class Kind { Voice, Effect, Music };
struct Band {
    Kind kind;
    const char* name;
    double low, high;  // LUFS as heard: the music at the game's music volume
};
// Voices within 1 dB of one target; effects a clear step below them; the music below both.
constexpr Band BANDS[] = {
    {Kind::Voice, "voice", -20, -18},
    {Kind::Effect, "effect", -26, -24},
    {Kind::Music, "music", -30.5, -28},
};
constexpr double CLIP_DB = -0.3;  // no decoded sample at full scale

class SoundLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(RATE, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(SoundLevels, EverySoundInResSitsInTheLoudnessBandOfItsKindAndNothingClips) {
    const fs::path res = fs::path(PELU_SOURCE_DIR) / "res";
    // A line spoken in another language folder is a voice clip; the rest of music_en is effects,
    // except the music itself.
    std::set<std::string> spoken;
    for (const auto& folder : fs::directory_iterator(res))
        if (folder.path().filename().string().rfind("music_", 0) == 0 &&
            folder.path().filename() != "music_en")
            for (const auto& file : fs::directory_iterator(folder))
                spoken.insert(file.path().filename().string());
    const double musicGainDb = 20 * std::log10(AppMgr::MUSIC_VOLUME);

    int measured[3] = {0, 0, 0};
    for (const auto& folder : fs::directory_iterator(res)) {
        if (folder.path().filename().string().rfind("music_", 0) != 0) continue;
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().extension() != ".ogg") continue;
            const std::string name = file.path().filename().string();
            Kind kind = name.rfind("music_", 0) == 0 ? Kind::Music
                        : spoken.count(name)         ? Kind::Voice
                                                     : Kind::Effect;
            const Band& band = BANDS[static_cast<int>(kind)];
            auto channels = decode(file.path().string());
            ASSERT_FALSE(channels.empty()) << file.path() << ": " << Mix_GetError();
            Level level = measure(channels);
            double heard = level.lufs + (kind == Kind::Music ? musicGainDb : 0);
            const std::string where = folder.path().filename().string() + "/" + name;
            EXPECT_GE(heard, band.low) << where << " is too quiet for its kind (" << band.name << ")";
            EXPECT_LE(heard, band.high) << where << " is too loud for its kind (" << band.name << ")";
            EXPECT_LE(level.peakDb, CLIP_DB) << where << " clips";
            ++measured[static_cast<int>(kind)];
        }
    }
    for (const auto& band : BANDS)
        EXPECT_GT(measured[static_cast<int>(band.kind)], 0) << "no " << band.name << " found in res/";
}

}  // namespace
