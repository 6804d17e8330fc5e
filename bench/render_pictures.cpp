// Loading one of the game's largest pictures (the title background, about 190 KB of PNG): reading
// the file, the structure check made before decoding, the whole decode, and a scene's worth of
// pictures decoded in the background by the texture cache's workers.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/MainQueue.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PictureFile.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

const std::string FOLDER = std::string(PELU_SOURCE_DIR) + "/res/phone_en_pic/";
const std::string PICTURE = FOLDER + "title_bg.png";

void BM_ReadFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(stage::FileUtils::instance().getDataFromFile(PICTURE));
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMicrosecond);

void BM_CheckPng(benchmark::State& state) {
    auto bytes = stage::FileUtils::instance().getDataFromFile(PICTURE);
    for (auto _ : state)
        benchmark::DoNotOptimize(stage::checkPngStructure(bytes));
}
BENCHMARK(BM_CheckPng)->Unit(benchmark::kMicrosecond);

void BM_LoadPicture(benchmark::State& state) {
    for (auto _ : state) {
        std::string reason;
        SDL_Surface* s = stage::loadPictureFile(PICTURE, reason);
        benchmark::DoNotOptimize(s);
        stage::freePicture(s);
    }
}
BENCHMARK(BM_LoadPicture)->Unit(benchmark::kMicrosecond);

// Every picture of the folder through the background workers, until the last completion has run.
void BM_DecodeFolderInBackground(benchmark::State& state) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(FOLDER))
        if (entry.path().extension() == ".png") files.push_back(entry.path().string());
    auto& cache = stage::TextureCache::instance();
    for (auto _ : state) {
        std::size_t done = 0;
        for (const auto& file : files)
            cache.addImageAsync(file, [&done](stage::Texture::Ptr) { ++done; });
        while (done < files.size()) {
            cache.waitForWorker();
            stage::MainQueue::instance().drain();
        }
        cache.removeAllTextures();
    }
    state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeFolderInBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
