// Sprite sheets: adding, looking up, replacing (costumes) and removing frames; damaged sheets and
// pictures reported by name without crashing.
#include <fstream>

#include "RenderFixture.hpp"
#include "engine/render/SheetParser.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

using stage::Color4B;
using stage::SpriteFrameCache;
using stage::TextureCache;
using test::near;

// Puts the frame entries and the texture name into the plist text as they are, without escaping or
// checking, so a test can pass broken values on to the parser. The metadata size is fixed at the
// 64 × 32 of sheet.png.
std::string framePlist(const std::string& texture, const std::string& frames) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>)" +
           frames +
           R"(
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>)" +
           texture + R"(</string>
        <key>size</key><string>{64,32}</string>
    </dict>
</dict>
</plist>
)";
}

// The rectangle, size and offset are raw brace strings, which lets the damaged-sheet test write
// malformed ones. One size serves as both the source size and the extent of the source colour
// rectangle. By default a frame is neither offset nor rotated.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& size,
                       const std::string& offset = "{0,0}", const char* rotated = "<false/>") {
    return "\n<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" + rotated +
           "<key>sourceColorRect</key><string>{{0,0}," + size + "}</string><key>sourceSize</key><string>" +
           size + "</string></dict>";
}

// Binary mode keeps the bytes as given on each platform. The temporary stream closes at the end of
// the statement, so the file is complete when the function returns.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives each test a fresh directory on the search path with one picture and two sheets that share
// it. Both sheets define t_b.png with different rectangles, which is what the replacement test
// relies on.
class SheetTest : public test::RenderFixture {
  protected:
    // The base set-up runs first, then the directory joins the search path so that tests can use
    // bare file names. A failed ASSERT in here keeps the test body from running.
    void SetUp() override {
        RenderFixture::SetUp();
        stage::FileUtils::instance().addSearchPath(dir.path().string());
        // 64 × 32: a red square on the left, a blue 16 × 16 at (32, 0), green below it.
        stage::Image png(64, 32, {0, 0, 0, 0});
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                png.setPixel(x, y, {255, 0, 0, 255});
        // Columns 48..63 are left transparent. Rows count from the top as the sheet's rectangles
        // do, so {32,0} is blue and {32,16} is green.
        for (int y = 0; y < 16; ++y)
            for (int x = 32; x < 48; ++x) {
                png.setPixel(x, y, {0, 0, 255, 255});
                png.setPixel(x, y + 16, {0, 255, 0, 255});
            }
        ASSERT_TRUE(png.savePng(dir.file("sheet.png")));
        // The second frame is stored smaller than its source size, 16 × 16 out of 20 × 20, with an
        // offset. Its rectangle is also written with spaces, so both spellings go through the
        // loader.
        writeFile(
            dir.file("sheet.plist"),
            framePlist("sheet.png", frameEntry("t_a.png", "{{0,0},{32,32}}", "{32,32}") +
                                        frameEntry("t_b.png", "{{32, 0}, {16, 16}}", "{20, 20}", "{1, -1}")));
        // The same names in another costume: b is green there.
        writeFile(dir.file("costume.plist"),
                  framePlist("sheet.png", frameEntry("t_b.png", "{{32,16},{16,16}}", "{20,20}")));
    }

    test::TempDir dir;
};

TEST_F(SheetTest, FramesOfASheetAreFoundAndDrawn) {
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist", "sheet.png"));
    EXPECT_TRUE(frames.hasSpriteFrame("t_a.png"));
    EXPECT_FALSE(frames.hasSpriteFrame("t_c.png"));
    auto b = frames.getSpriteFrameByName("t_b.png");
    ASSERT_NE(b, nullptr);
    // The rectangle is what lies in the sheet, while the original size is what a sprite reports as
    // its content size.
    EXPECT_EQ(b->getRect(), stage::Rect(32, 0, 16, 16));
    EXPECT_EQ(b->getOriginalSize(), stage::Size(20, 20));
    EXPECT_EQ(b->getOffset(), stage::Vec2(1, -1));

    auto a = stage::Sprite::createWithSpriteFrameName("t_a.png");
    a->setPosition(100, 100);
    scene->addChild(a);
    auto sb = stage::Sprite::createWithSpriteFrameName("t_b.png");
    EXPECT_EQ(sb->getContentSize(), stage::Size(20, 20));
    // The stored pixels are centred in the content and then moved by the offset: x starts at 200 +
    // 1 - 8 = 193 and y at 100 - 1 - 8 = 91.
    sb->setPosition(200, 100);  // content 190..210; the 16 × 16 pixels at 193..209, 91..107
    scene->addChild(sb);
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), {255, 0, 0, 255}));
    // The first two blue samples lie just within opposite corners of the pixels. The two black
    // ones lie within the content size but outside the pixels, so they catch a lost offset or a
    // frame stretched to 20 × 20.
    EXPECT_TRUE(near(at(194, 92), {0, 0, 255, 255}));
    EXPECT_TRUE(near(at(208, 106), {0, 0, 255, 255}));
    EXPECT_TRUE(near(at(191, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(200, 108), {0, 0, 0, 255}));
    // One texture, one batch for both sprites.
    EXPECT_EQ(renderer->getLastFrameBatches(), 1);

    // Switching frames takes the new frame's size; an unknown name is reported and changes nothing.
    sb->setSpriteFrame("t_a.png");
    EXPECT_EQ(sb->getContentSize(), stage::Size(32, 32));
    // Both lookups of the unknown name run inside one capture. The existing sprite keeps its old
    // frame, and the factory still returns a sprite, only an empty one.
    testing::internal::CaptureStderr();
    sb->setSpriteFrame("t_nothing.png");
    auto unknown = stage::Sprite::createWithSpriteFrameName("t_nothing.png");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sb->getSpriteFrame()->getName(), "t_a.png");
    EXPECT_TRUE(unknown->isEmpty());
    EXPECT_NE(err.find("t_nothing.png"), std::string::npos);
}

TEST_F(SheetTest, TheTextureNameComesFromTheMetadataWhenNotGiven) {
    // With no second argument the loader takes the picture's name from the metadata, and the
    // texture is cached under that same name.
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    EXPECT_NE(TextureCache::instance().getTextureForKey("sheet.png"), nullptr);
    EXPECT_TRUE(SpriteFrameCache::instance().hasSpriteFrame("t_b.png"));
}

TEST_F(SheetTest, RemovingASheetRemovesItsFramesAndTextureButSparesReplacedOnes) {
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist", "sheet.png"));
    // This sprite keeps its own hold on the frame, which the last part of the test depends on
    // after both sheets have gone.
    auto kept = stage::Sprite::createWithSpriteFrameName("t_a.png");
    // Loading the second sheet replaces t_b.png and makes it belong to costume.plist. Removing the
    // first sheet must therefore take away t_a.png alone.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("costume.plist", "sheet.png"));
    EXPECT_EQ(frames.getSpriteFrameByName("t_b.png")->getRect(), stage::Rect(32, 16, 16, 16));

    frames.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_FALSE(frames.hasSpriteFrame("t_a.png"));
    EXPECT_TRUE(frames.hasSpriteFrame("t_b.png"));  // now the costume's
    EXPECT_TRUE(frames.isSheetLoaded("costume.plist"));
    EXPECT_NE(TextureCache::instance().getTextureForKey("sheet.png"),
              nullptr);  // still the costume's picture

    // With the last sheet that uses it gone, the picture leaves the cache even though a sprite
    // still draws from it.
    frames.removeSpriteFramesFromFile("costume.plist");
    EXPECT_FALSE(frames.hasSpriteFrame("t_b.png"));
    EXPECT_EQ(TextureCache::instance().getTextureForKey("sheet.png"), nullptr);
    // A sprite made before still shows its frame.
    kept->setPosition(100, 100);
    scene->addChild(kept);
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), {255, 0, 0, 255}));
}

// Each sheet fails for a different reason, and the entries share the name x.png so that one lookup
// reveals a frame added before the failure was noticed.
TEST_F(SheetTest, DamagedSheetsAndPicturesAreReportedByNameAndAddNothing) {
    writeFile(dir.file("notxml.plist"), "this is { not xml");
    writeFile(dir.file("noframes.plist"), "<plist><dict><key>metadata</key><dict/></dict></plist>");
    // The second pair of braces holds one number, so the rectangle has three values in place of
    // four.
    writeFile(dir.file("badrect.plist"),
              framePlist("sheet.png", frameEntry("x.png", "{{0,0},{32}}", "{32,32}")));
    writeFile(dir.file("words.plist"),
              framePlist("sheet.png", frameEntry("x.png", "{{a,b},{c,d}}", "{32,32}")));
    // The frame would end at x = 40 + 32 = 72, beyond the picture's 64 columns.
    writeFile(dir.file("outside.plist"),
              framePlist("sheet.png", frameEntry("x.png", "{{40,0},{32,32}}", "{32,32}")));
    // The rectangle is fine here; the rotated flag alone makes the sheet unacceptable.
    writeFile(dir.file("rotated.plist"),
              framePlist("sheet.png", frameEntry("x.png", "{{0,0},{8,8}}", "{8,8}", "{0,0}", "<true/>")));
    // The sheet itself is well formed and only its picture is bad. The error must still name the
    // sheet.
    writeFile(dir.file("badpng.plist"), framePlist("bad.png", frameEntry("x.png", "{{0,0},{8,8}}", "{8,8}")));
    writeFile(dir.file("bad.png"), "\x89PNG\r\n\x1a\n garbage that is no picture");
    writeFile(dir.file("empty.plist"), "");
    // The last name is never written to disk, which covers a sheet that does not exist.
    const char* sheets[] = {"notxml.plist", "noframes.plist", "badrect.plist",
                            "words.plist",  "outside.plist",  "rotated.plist",
                            "badpng.plist", "empty.plist",    "missing.plist"};
    for (const char* sheet : sheets) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(sheet)) << sheet;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(sheet), std::string::npos) << sheet << ": " << err;
        EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("x.png")) << sheet;
    }
    EXPECT_EQ(SpriteFrameCache::instance().getFrameCount(), 0u);
}

// Needs no fixture, since the parser works on text alone. Nested braces come back as one flat list
// in reading order.
TEST(SheetParser, BraceStringsAcceptSpacesAndDecimals) {
    struct Case {
        const char* text;
        std::vector<float> want;
        bool ok;
    };
    // The rejected texts are an unclosed brace, numbers without braces, a letter, and "nan", which
    // common number parsers would accept as a float.
    const Case cases[] = {
        {"{{2,2},{180,164}}", {2, 2, 180, 164}, true},
        {"{{2, 2}, {180, 164}}", {2, 2, 180, 164}, true},
        {"{0.5,-1.25}", {0.5f, -1.25f}, true},
        {"{{1,2},{3,4}", {}, false},
        {"1,2", {}, false},
        {"{1,x}", {}, false},
        {"{nan,1}", {}, false},
    };
    for (const auto& c : cases) {
        auto got = stage::parseBraceNumbers(c.text);
        EXPECT_EQ(got.has_value(), c.ok) << c.text;
        // Compares values only if there are some and they were expected; a rejected text has no
        // list to look at.
        if (got && c.ok) {
            EXPECT_EQ(*got, c.want) << c.text;
        }
    }
}

}  // namespace
