/*
 * Exercises loading, swapping and reloading of sprite sheets, background loading of textures, and
 * the full-screen colour layer. The fixture writes two small sheets that share a frame name, so
 * the texture behind that name tells which sheet is active. Frames and textures live in
 * process-wide caches that tests inspect directly and that are emptied after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ToolkitSupport.hpp"
#include "app/common/Sheets.hpp"
#include "app/common/Sprites.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

class SheetsTest : public toolkit_test::ToolkitFixture {
  protected:
    // The base fixture must come first, since it supplies the file area that the sheets are
    // written to.
    void SetUp() override {
        ToolkitFixture::SetUp();
        std::filesystem::create_directories(files.path() / "phone_en_pic");
        // Two costumes of one rig: the same frame name "head.png" in each.
        for (int i : {1, 2}) {
            std::string base = "skin_" + std::to_string(i);
            // The red value, 100 or 200, makes the two pictures differ in content as well as in
            // name.
            ASSERT_TRUE(stage::Image(100, 100, {static_cast<std::uint8_t>(i * 100), 0, 0, 255})
                            .savePng((files.path() / "phone_en_pic" / (base + ".png")).string()));
            // The description names its own texture, so a sheet loaded from the .plist and its
            // .png belong together through the shared base name.
            files.put("phone_en_pic/" + base + ".plist",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                      "<key>frames</key><dict><key>head.png</key><dict>"
                      "<key>frame</key><string>{{0,0},{100,100}}</string>"
                      "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                      "<key>sourceColorRect</key><string>{{0,0},{100,100}}</string>"
                      "<key>sourceSize</key><string>{100,100}</string></dict></dict>"
                      "<key>metadata</key><dict><key>format</key><integer>2</integer>"
                      "<key>textureFileName</key><string>" +
                          base +
                          ".png</string><key>size</key><string>{100,100}</string></dict></dict></plist>");
        }
    }
    // The caches outlive the test, so a sheet left loaded would make head.png resolve in the next
    // one. They are emptied before the base fixture is taken down.
    void TearDown() override {
        stage::SpriteFrameCache::instance().removeSpriteFrames();
        stage::TextureCache::instance().removeAllTextures();
        ToolkitFixture::TearDown();
    }
    // Looks the frame up afresh on each call, so it reports the sheet that is active now; a frame
    // that is not loaded is caught before it is dereferenced.
    static std::string headTexture() {
        auto frame = stage::SpriteFrameCache::instance().getSpriteFrameByName("head.png");
        return frame ? frame->getTexture()->getPath() : "";
    }
    // The length check comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the tail. Comparing the tail alone keeps the folder in front of the file name
    // out of the result.
    static bool ends(const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
};

// Both sheets define head.png, so the old one has to go for the name to mean the new costume.
TEST_F(SheetsTest, ChangeSkinSwapsTheSheetBehindTheFrameNames) {
    auto& frames = stage::SpriteFrameCache::instance();
    auto& textures = stage::TextureCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("phone_en_pic/skin_1.plist", "phone_en_pic/skin_1.png"));
    auto before = orv::getPlistSprite("head.png");
    ASSERT_TRUE(ends(headTexture(), "skin_1.png"));

    // Bare names are enough: the call finds the .plist and .png of each in the picture folder.
    orv::changeSkin("skin_1", "skin_2");
    EXPECT_FALSE(frames.isSheetLoaded("phone_en_pic/skin_1.plist"));
    EXPECT_TRUE(frames.isSheetLoaded("phone_en_pic/skin_2.plist"));
    // The old texture leaves the cache too, but the sprite built earlier still holds it and goes
    // on drawing it.
    EXPECT_EQ(textures.getTextureForKey("phone_en_pic/skin_1.png"), nullptr);
    EXPECT_TRUE(ends(headTexture(), "skin_2.png"));
    auto after = orv::getPlistSprite("head.png");
    EXPECT_TRUE(ends(after->sprite->getTexture()->getPath(), "skin_2.png"));
    // What was built before keeps its costume.
    EXPECT_TRUE(ends(before->sprite->getTexture()->getPath(), "skin_1.png"));
}

// With a single name the sheet is dropped and loaded again, which the frame's identity shows,
// since path and name stay the same.
TEST_F(SheetsTest, ChangeSkinWithOneNameReloadsThatSheet) {
    auto& frames = stage::SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("phone_en_pic/skin_2.plist", "phone_en_pic/skin_2.png"));
    // Holding the old frame keeps its address in use, so the reloaded frame cannot happen to get
    // the same one and the inequality below is meaningful.
    auto firstFrame = frames.getSpriteFrameByName("head.png");
    orv::changeSkin("skin_2");
    EXPECT_TRUE(frames.isSheetLoaded("phone_en_pic/skin_2.plist"));
    auto reloaded = frames.getSpriteFrameByName("head.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, firstFrame);
    EXPECT_TRUE(ends(headTexture(), "skin_2.png"));
}

// A handler is called for a missing file as well, so its call means that loading has finished, not
// that a texture exists. Callbacks arrive in the order of the requests.
TEST_F(SheetsTest, AddSpriteFramesCallsBackWithThePathOnceLoaded) {
    auto& textures = stage::TextureCache::instance();
    std::vector<std::string> ready;
    orv::addSpriteFrames("phone_en_pic/skin_1.png", [&](const std::string& path) { ready.push_back(path); });
    orv::addSpriteFrames("phone_en_pic/none.png", [&](const std::string& path) { ready.push_back(path); });
    EXPECT_TRUE(ready.empty());  // never inline
    // Both steps are needed: the worker finishes its loading first, then a frame on the main
    // thread delivers the callbacks.
    textures.waitForWorker();
    frames(1);
    EXPECT_EQ(ready, (std::vector<std::string>{"phone_en_pic/skin_1.png", "phone_en_pic/none.png"}));
    EXPECT_NE(textures.getTextureForKey("phone_en_pic/skin_1.png"), nullptr);

    // Without a handler nothing is asked for.
    orv::addSpriteFrames("phone_en_pic/skin_2.png", nullptr);
    // Checked before waiting, so a request that was queued and quickly finished could not pass
    // unnoticed.
    EXPECT_EQ(textures.getPendingAsyncCount(), 0u);
    textures.waitForWorker();
    frames(1);
    EXPECT_EQ(textures.getTextureForKey("phone_en_pic/skin_2.png"), nullptr);
}

// The four-part colour is split: red, green and blue become the node's colour, and the alpha of
// 120 becomes its opacity.
TEST_F(SheetsTest, ColorLayerFillsTheScreen) {
    auto layer = orv::newColorLayer({10, 20, 30, 120});
    EXPECT_EQ(layer->getContentSize(), stage::Size(1136, 640));
    EXPECT_EQ(layer->getColor(), (stage::Color3B{10, 20, 30}));
    EXPECT_EQ(layer->getOpacity(), 120);
}

}  // namespace
