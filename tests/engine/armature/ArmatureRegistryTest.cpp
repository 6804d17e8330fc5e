/*
 * Loads a small doll armature from real files and checks what ArmatureRegistry, SpriteFrameCache
 * and TextureCache hold afterwards. The fixture writes a JSON file, a plist and a PNG into a
 * temporary folder and makes that the root for FileUtils. The tests then load the files directly
 * or in the background, where stepUntil runs frames until the callback has answered. Registry,
 * caches and FileUtils are shared by the whole process, so set-up empties the registry and the
 * frames, and tear-down clears up in a fixed order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ArmatureFixture.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PictureSet.hpp"
#include "engine/render/TextureCache.hpp"

using namespace stage;

namespace {

// A fresh folder for one test, removed with its contents afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        // mkdtemp replaces the six X characters in place and creates the folder, so the string
        // must be writable and holds the real path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "pelu-armature-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a failure through ec instead of throwing, which
        // matters in a destructor. A folder that cannot be removed is left behind.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The doll's four pictures packed into one 128 × 128 sheet.
const char* DOLL_PLIST = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>doll_body.png</key>
    <dict><key>frame</key><string>{{0,0},{40,100}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{40,100}</string></dict>
    <key>doll_head.png</key>
    <dict><key>frame</key><string>{{40,0},{60,60}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{60,60}</string></dict>
    <key>doll_blink.png</key>
    <dict><key>frame</key><string>{{40,60},{60,60}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{60,60}</string></dict>
    <key>doll_arm.png</key>
    <dict><key>frame</key><string>{{100,0},{10,50}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{10,50}</string></dict>
  </dict>
  <key>metadata</key>
  <dict><key>format</key><integer>2</integer><key>textureFileName</key><string>doll.png</string>
    <key>size</key><string>{128,128}</string></dict>
</dict>
</plist>
)";

// Gives each test its own files on disk and empties the shared registry and caches around it.
class ArmatureRegistryTest : public test::ArmatureFixture {
  protected:
    void SetUp() override {
        ArmatureFixture::SetUp();
        // Start from nothing: the doll comes from files here.
        ArmatureRegistry::instance().clear();
        // Frames are found by picture name, so leftovers would let hasSpriteFrame succeed without
        // the plist having been read.
        SpriteFrameCache::instance().removeSpriteFrames();
        // From here on, names such as "pic/doll.json" are looked up in the scratch folder.
        FileUtils::instance().setRootFolder(folder.path().string());
        std::filesystem::create_directories(folder.path() / "pic");
        nlohmann::json doc = nlohmann::json::parse(test::DOLL_JSON);
        // The braces make a list with one entry. The entry is a base name without folder or
        // extension; the tests expect it to be found beside the JSON file as "pic/doll.plist".
        doc["sheets"] = {"doll"};
        write("pic/doll.json", doc.dump());
        write("pic/doll.plist", DOLL_PLIST);
        Image sheet(128, 128);
        // Fills a rectangle whose right and bottom edges are excluded: x0 40 and w 60 paint
        // columns 40 to 99. The four calls below must match the frame rectangles in DOLL_PLIST, or
        // pictures would show their neighbour's colour.
        auto paint = [&](int x0, int y0, int w, int h, Color4B c) {
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x)
                    sheet.setPixel(x, y, c);
        };
        paint(0, 0, 40, 100, test::BODY_COLOUR);
        paint(40, 0, 60, 60, test::HEAD_COLOUR);
        paint(40, 60, 60, 60, test::BLINK_COLOUR);
        paint(100, 0, 10, 50, test::ARM_COLOUR);
        // A fatal failure during set-up keeps the test body from running, so no test starts
        // without its sheet.
        ASSERT_TRUE(sheet.savePng((folder.path() / "pic/doll.png").string()));
    }
    void TearDown() override {
        ArmatureRegistry::instance().clear();
        // Lets the worker finish before the textures are removed below, so that no decode is under
        // way while the cache is emptied.
        TextureCache::instance().waitForWorker();
        ArmatureFixture::TearDown();
        TextureCache::instance().removeAllTextures();
        // Drops the root folder setting, since the scratch folder is deleted once the fixture
        // goes.
        FileUtils::resetInstance();
    }

    // Replaces a file that already exists, which one test uses to spoil the sheet. The stream
    // closes on return, so the text is on disk before anything loads it. The folder in the name
    // must exist already.
    void write(const std::string& name, const std::string& text) {
        std::ofstream out(folder.path() / name);
        out << text;
    }

    // Steps frames until the condition holds (at most 300).
    template <typename F>
    void stepUntil(F done) {
        // Returns without a word after 300 frames too, so callers must check the outcome
        // themselves. A condition that already holds costs no frame.
        for (int i = 0; i < 300 && !done(); ++i) {
            // Waiting for both workers before each frame ties the limit to frames and not to the
            // speed of the machine.
            ArmatureRegistry::instance().waitForBackgroundWork();
            TextureCache::instance().waitForWorker();
            frames(1);
        }
    }

    // As a member it exists before SetUp and outlives TearDown, so the files are there as long as
    // the test may read them.
    ScratchFolder folder;
};

}  // namespace

TEST_F(ArmatureRegistryTest, LoadingAFileLoadsItsSheetsAndRegistersItsArmatures) {
    auto& registry = ArmatureRegistry::instance();
    ASSERT_TRUE(registry.addArmatureFile("pic/doll.json"));
    EXPECT_TRUE(registry.isFileLoaded("pic/doll.json"));
    EXPECT_EQ(registry.getSheetsOfFile("pic/doll.json"), std::vector<std::string>{"pic/doll.plist"});
    EXPECT_TRUE(SpriteFrameCache::instance().hasSpriteFrame("doll_blink.png"));
    auto doll = addDoll();
    // The size 10 × 50 is that of doll_arm.png in the plist.
    test::expectRect(*doll->getBone("arm")->getDisplayBounds(), Rect(15, 30, 10, 50));
    EXPECT_TRUE(registry.addArmatureFile("pic/doll.json"));  // already there: fine, nothing doubles

    // Removing the file forgets its data and names its sheets; built figures keep working.
    EXPECT_EQ(registry.removeArmatureFile("pic/doll.json"), std::vector<std::string>{"pic/doll.plist"});
    EXPECT_EQ(registry.getArmatureData("doll"), nullptr);
    EXPECT_FALSE(registry.isFileLoaded("pic/doll.json"));
    // A file that is no longer loaded has no sheets to name, and removing it again is harmless.
    EXPECT_TRUE(registry.removeArmatureFile("pic/doll.json").empty());
    // The doll was built before the removal and still plays its movement to the end, whereas
    // creating a new one by name throws, as the last line checks.
    doll->getAnimation()->play("wave");
    frames(40);
    EXPECT_TRUE(doll->getAnimation()->isComplete());
    EXPECT_THROW(Armature::create("doll"), Error);
}

TEST_F(ArmatureRegistryTest, BackgroundLoadCompletesOnceWithEverythingInPlace) {
    auto& registry = ArmatureRegistry::instance();
    int calls = 0, secondCalls = 0;
    bool ready = false;
    // The callback writes to local variables, so it has to run before the test returns; stepUntil
    // below sees to that.
    registry.addArmatureFileAsync("pic/doll.json", [&](bool ok) {
        ++calls;
        // The sheet's frames are in before the armature is usable.
        ready = ok && SpriteFrameCache::instance().hasSpriteFrame("doll_body.png") &&
                registry.getArmatureData("doll");
    });
    // A second request for the same file while the first is still under way. Adding ok counts
    // successes only, so a final value of 1 means it was answered once with success.
    registry.addArmatureFileAsync("pic/doll.json", [&](bool ok) { secondCalls += ok; });
    // Nothing may happen inside the request itself: no callback has run and no data is registered
    // until frames are stepped.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(registry.getArmatureData("doll"), nullptr);
    stepUntil([&] { return calls > 0 && secondCalls > 0; });
    // Extra frames give a repeated callback the chance to show up in the counts.
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_TRUE(ready);
    EXPECT_NE(addDoll(), nullptr);
}

TEST_F(ArmatureRegistryTest, MalformedFilesReportFileAndFieldAndRegisterNothing) {
    struct Case {
        const char* file;
        std::string text;
        const char* expected;
    };
    nlohmann::json good = nlohmann::json::parse(test::DOLL_JSON);
    // Applies one change to a copy of the good document and returns it as text, so the cases do
    // not affect each other.
    auto broken = [&](auto change) {
        nlohmann::json doc = good;
        change(doc);
        return doc.dump();
    };
    // The cases fail at different stages: cut or empty text, a field the parser refuses, and a
    // sound document whose sheet "ghost" has no plist. The last must name the sheet's resolved
    // path, "pic/ghost.plist".
    const Case cases[] = {
        {"pic/cut.json", std::string(test::DOLL_JSON).substr(0, 200), "not valid JSON"},
        {"pic/ease.json", broken([](nlohmann::json& d) {
             d["armatures"][0]["movements"][0]["tracks"]["head"][0]["ease"] = "wobble";
         }),
         "armatures[0].movements[0].tracks.head[0].ease: unknown easing \"wobble\""},
        {"pic/parent.json",
         broken([](nlohmann::json& d) { d["armatures"][0]["bones"][1]["parent"] = "tail"; }),
         "armatures[0].bones[1].parent"},
        {"pic/ghost.json", broken([](nlohmann::json& d) { d["sheets"] = {"ghost"}; }), "pic/ghost.plist"},
        {"pic/empty.json", "", "empty"},
    };
    auto& registry = ArmatureRegistry::instance();
    for (const auto& c : cases) {
        write(c.file, c.text);
        testing::internal::CaptureStderr();
        // Starts as true so that a call which throws, and so never assigns it, also fails the
        // check below.
        bool ok = true;
        EXPECT_NO_THROW(ok = registry.addArmatureFile(c.file));
        // Ends the capture begun for this file, so each report is checked alone. A capture must be
        // ended before the next one starts.
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok) << c.file;
        EXPECT_NE(err.find(std::string("armature file \"") + c.file + "\""), std::string::npos) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        EXPECT_FALSE(registry.isFileLoaded(c.file));
        // Matters most for the "ghost" case, where the armature itself is well formed: a missing
        // sheet must keep it from being registered.
        EXPECT_EQ(registry.getArmatureData("doll"), nullptr) << c.file;
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(registry.addArmatureFile("pic/none.json"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not found"), std::string::npos);

    // The background path reports the same way, with one failed completion.
    int calls = 0;
    bool result = true;
    testing::internal::CaptureStderr();
    // Uses the file written by the loop above. The capture stays open while frames run, because
    // the report need not come during this call.
    registry.addArmatureFileAsync("pic/ease.json", [&](bool ok) {
        ++calls;
        result = ok;
    });
    stepUntil([&] { return calls > 0; });
    frames(3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_NE(err.find("pic/ease.json"), std::string::npos) << err;
    EXPECT_NE(err.find("unknown easing"), std::string::npos) << err;
}

TEST_F(ArmatureRegistryTest, RemovingAFileSparesNamesAnotherFileTookOver) {
    auto& registry = ArmatureRegistry::instance();
    ASSERT_TRUE(registry.addArmatureFile("pic/doll.json"));
    std::ifstream in(folder.path() / "pic/doll.json");
    // The extra parentheses around the first iterator make this a variable; without them it would
    // declare a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same text under a second name, so both files define an armature called "doll" and the
    // later load takes the name over.
    write("pic/doll2.json", text);
    ASSERT_TRUE(registry.addArmatureFile("pic/doll2.json"));
    auto second = registry.getArmatureData("doll");
    registry.removeArmatureFile("pic/doll.json");
    // Compares pointers, so equal data registered anew would not pass. Only removing the second
    // file, which now owns the name, makes it disappear.
    EXPECT_EQ(registry.getArmatureData("doll"), second);
    registry.removeArmatureFile("pic/doll2.json");
    EXPECT_EQ(registry.getArmatureData("doll"), nullptr);
}

// A file whose pictures wait to be held: its armatures and frames are usable at once, its sheet is
// not decoded until a PictureSet holds it, and the figure then draws from the held pixels.
TEST_F(ArmatureRegistryTest, AFileWhosePicturesWaitToBeHeldRegistersWithoutDecodingItsSheet) {
    auto& registry = ArmatureRegistry::instance();
    // The count covers the whole process, so the test compares it with its starting value and not
    // with zero.
    const std::int64_t bytes = Texture::pixelBytesHeld();
    bool loaded = false;
    registry.addArmatureFileAsync(
        "pic/doll.json", [&](bool ok) { loaded = ok; }, true);
    stepUntil([&] { return loaded; });
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SpriteFrameCache::instance().hasSpriteFrame("doll_body.png"));
    EXPECT_EQ(registry.getSheetPicturesOfFile("pic/doll.json"), std::vector<std::string>{"pic/doll.png"});
    auto sheet = TextureCache::instance().getTextureForKey("pic/doll.png");
    ASSERT_NE(sheet, nullptr);
    // The texture already exists and knows its width of 128, but holds no pixels, so the byte
    // count below must not have moved.
    EXPECT_FALSE(sheet->hasPixels());
    EXPECT_EQ(sheet->getPixelsWide(), 128);
    EXPECT_EQ(Texture::pixelBytesHeld(), bytes);

    PictureSet held({"pic/doll.png"});
    held.load();
    stepUntil([&] { return held.isLoaded(); });
    // This is the texture object fetched before the load: the pixels arrive in it, so it need not
    // be looked up again.
    EXPECT_TRUE(sheet->hasPixels());
    // Taken before the doll is built and drawn. An unchanged count afterwards shows that drawing
    // used the held pixels and did not decode the sheet on the spot.
    const std::size_t decodes = TextureCache::instance().getSyncDecodeCount();
    EXPECT_NE(addDoll(), nullptr);
    frames(1);
    EXPECT_EQ(TextureCache::instance().getSyncDecodeCount(), decodes);
    held.release();
    EXPECT_FALSE(sheet->hasPixels());

    // A sheet that cannot be read fails the file, as a decoded one would.
    write("pic/doll.png", "not a picture");
    // Both must be emptied: a file still registered would count as loaded, and a cached texture
    // could stand in for the spoiled picture.
    registry.clear();
    TextureCache::instance().removeAllTextures();
    testing::internal::CaptureStderr();
    // Separate flags, because ok alone could not tell a failed load from a callback that never
    // came.
    bool answered = false, ok = true;
    registry.addArmatureFileAsync(
        "pic/doll.json",
        [&](bool result) {
            answered = true;
            ok = result;
        },
        true);
    stepUntil([&] { return answered; });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_NE(err.find("pic/doll.png"), std::string::npos) << err;
    EXPECT_FALSE(registry.isFileLoaded("pic/doll.json"));
}
