// Screenshots of a run that cannot be written: said once, and no more are tried.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/ScreenshotSaver.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Renderer.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// One good screenshot comes first, so the later failure can be put down to the full device and not
// to the renderer or the folder.
TEST(ScreenshotSaver, AFullDiskIsSaidOnceAndTheScreenshotsStop) {
    auto& director = stage::Director::instance();
    director.reset();
    director.setFrameSize(320, 240);
    auto renderer = stage::Renderer::createHeadless(320, 240);
    renderer->installAsDrawHandler();
    director.runWithScene(stage::Scene::create());
    // A frame is drawn before saving, so the renderer has a picture to hand over.
    director.step(1.0f / 60);
    test::TempFolder folder;
    ScreenshotSaver saver(*renderer);
    ASSERT_TRUE(saver.save(folder.file("shot_0001.png")));
    EXPECT_GT(fs::file_size(folder.file("shot_0001.png")), 0u);

    // /dev/full takes no byte, as a full disk: the PNG cannot be finished.
    fs::create_symlink("/dev/full", folder.file("shot_0002.png"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saver.save(folder.file("shot_0002.png")));
    // This path and the next could be written, so their refusal comes from the saver remembering
    // the first failure.
    EXPECT_FALSE(saver.save(folder.file("shot_0003.png")));
    EXPECT_FALSE(saver.save(folder.file("final.png")));
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(saver.hasStopped());
    // Three failed calls give one line in total, and it names the file that failed first.
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
    EXPECT_NE(console.find("cannot write the screenshot"), std::string::npos) << console;
    EXPECT_NE(console.find("shot_0002.png"), std::string::npos) << console;
    EXPECT_FALSE(fs::exists(folder.file("shot_0003.png"))) << "nothing is written once they stopped";
    EXPECT_FALSE(fs::exists(folder.file("final.png")));
    // The Director is shared by the whole test program, so the scene is not left running for the
    // next test.
    director.reset();
}

}  // namespace
