// The texture cache: one texture per file, missing and damaged pictures, the purge of unused
// textures, and background loads completing on the UI thread at the next frame.
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include "RenderFixture.hpp"
#include "engine/core/BackgroundWork.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/render/PictureFile.hpp"
#include "engine/render/PictureSet.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

using stage::Texture;
using stage::TextureCache;
using test::near;

// Gives each test its own folder of small pictures, good and damaged, and puts that folder on the
// search path so that tests can ask for files by bare name.
class TextureCacheTest : public test::RenderFixture {
  protected:
    // A failed assertion here keeps the test body from running, so tests can rely on these files
    // being there.
    void SetUp() override {
        RenderFixture::SetUp();
        stage::FileUtils::instance().addSearchPath(dir.path().string());
        for (const char* name : {"one.png", "two.png", "three.png"})
            ASSERT_TRUE(stage::Image(4, 4, {0, 200, 0, 255}).savePng(dir.file(name)));
        // This file holds the eight-byte PNG signature and nothing after it: it looks like a PNG
        // but has no picture.
        std::ofstream(dir.file("broken.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n";
        // A real PNG with one byte changed inside, and one cut in half.
        ASSERT_TRUE(stage::Image(32, 32, {1, 2, 3, 255}).savePng(dir.file("whole.png")));
        // Read in binary mode so that no byte is translated; the two damaged files below must
        // differ from this one only where intended.
        std::ifstream in(dir.file("whole.png"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string flipped = bytes;
        // XOR with a value other than zero changes the byte whatever it was, and the file keeps
        // its length.
        flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x5a);
        std::ofstream(dir.file("flipped.png"), std::ios::binary) << flipped;
        std::ofstream(dir.file("cut.png"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        std::ofstream(dir.file("text.png"), std::ios::binary) << "just some words";
    }
    test::TempDir dir;
};

TEST_F(TextureCacheTest, EachFileLoadsOnceAndDrawsAsASprite) {
    auto& cache = TextureCache::instance();
    auto a = cache.addImage("one.png");
    ASSERT_NE(a, nullptr);
    // Equal pointers show that the second request found the first texture rather than making
    // another.
    EXPECT_EQ(cache.addImage("one.png"), a);
    EXPECT_EQ(a->getPixelsWide(), 4);
    auto sprite = stage::Sprite::create("one.png");
    // Sprites made from a file name go through the same cache, so this one shares the texture too.
    EXPECT_EQ(sprite->getTexture(), a);
    EXPECT_EQ(sprite->getContentSize(), stage::Size(4, 4));
    EXPECT_FALSE(a->hasCpuImage());  // a file picture keeps no CPU copy once on the GPU...
    sprite->setPosition(50, 50);
    // Ten times larger, the 4 x 4 picture covers 40 x 40, which leaves room around the sampled
    // point.
    sprite->setScale(10);
    scene->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(near(at(50, 50), {0, 200, 0, 255}));
    // Checked again after the frame: drawing must not bring the CPU copy back.
    EXPECT_FALSE(a->hasCpuImage());
    ASSERT_NE(a->getCpuImage(), nullptr);  // ...until something reads it on the CPU
    EXPECT_TRUE(near(a->getCpuImage()->getPixel(1, 1), {0, 200, 0, 255}));
}

TEST_F(TextureCacheTest, MissingOrDamagedPictureGivesAnEmptySpriteAndOneErrorNamingTheFile) {
    for (const char* name : {"nowhere.png", "broken.png", "flipped.png", "cut.png", "text.png"}) {
        // Captured anew for each file, so the line count below belongs to one picture alone.
        testing::internal::CaptureStderr();
        auto sprite = stage::Sprite::create(name);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(sprite->isEmpty()) << name;
        EXPECT_EQ(sprite->getContentSize(), stage::Size(0, 0)) << name;
        EXPECT_NE(err.find(name), std::string::npos) << err;
        // One newline means one line of error: a failure reported at two levels would count 2.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        scene->addChild(sprite);
    }
    drawFrame();  // empty sprites draw nothing and break nothing
    // Five empty sprites are in the scene by now, and still no batch reaches the renderer.
    EXPECT_EQ(renderer->getLastFrameBatches(), 0);
}

// Sets up three kinds of use: one.png through a sprite, three.png through a plain pointer, and
// two.png in the cache alone. Only the last may go.
TEST_F(TextureCacheTest, PurgeDropsOnlyTexturesNothingUses) {
    auto& cache = TextureCache::instance();
    auto sprite = stage::Sprite::create("one.png");
    cache.addImage("two.png");
    cache.addImage("three.png");
    auto held = cache.getTextureForKey("three.png");
    // The live count covers textures in general, so the test compares it with a starting value
    // instead of a fixed number.
    std::int64_t before = Texture::liveCount();
    EXPECT_EQ(cache.removeUnusedTextures(), 1u);
    EXPECT_EQ(Texture::liveCount(), before - 1);
    EXPECT_NE(cache.getTextureForKey("one.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("two.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("three.png"), nullptr);
    // Letting go of the sprite and the pointer leaves the cache as the last owner of both
    // textures, so the next purge takes the two of them.
    sprite.reset();
    held.reset();
    EXPECT_EQ(cache.removeUnusedTextures(), 2u);
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, BackgroundLoadsCompleteOnceEachOnTheUiThreadAtTheNextFrame) {
    auto& cache = TextureCache::instance();
    auto uiThread = std::this_thread::get_id();
    // What a completion saw when it ran: its texture, its thread and the frame number, checked
    // afterwards outside the callback.
    struct Done {
        std::string name;
        Texture::Ptr texture;
        std::thread::id thread;
        std::uint64_t frame;
    };
    std::vector<Done> done;
    // The name is captured by value because the callback runs after this helper has returned; the
    // list is captured by reference and outlives the frames run here.
    auto request = [&](const std::string& name) {
        cache.addImageAsync(name, [&, name](Texture::Ptr t) {
            done.push_back({name, std::move(t), std::this_thread::get_id(),
                            stage::Director::instance().getFrameCount()});
        });
    };
    // Loaded directly beforehand, so that the later request for three.png meets a texture already
    // in the cache.
    auto cached = cache.addImage("three.png");
    request("one.png");
    request("one.png");  // the same file twice: one decode, two completions
    request("nowhere.png");
    request("three.png");  // already cached: still through the queue, never inline
    EXPECT_TRUE(done.empty());
    // Requests are counted, not files: the repeated name and the cached one are included.
    EXPECT_EQ(cache.getPendingAsyncCount(), 4u);
    cache.waitForWorker();
    EXPECT_TRUE(done.empty());  // decoded, but nothing runs until the Director's next frame

    // Capturing starts after the workers have finished, so the message about the missing file has
    // to come from the frame that delivers the results.
    testing::internal::CaptureStderr();
    // The frame counter has already moved on when completions run, hence the one added here.
    std::uint64_t frame = stage::Director::instance().getFrameCount() + 1;
    frames(1);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(done.size(), 4u);
    for (const auto& d : done) {
        EXPECT_EQ(d.thread, uiThread);
        EXPECT_EQ(d.frame, frame);
        // Compares two yes-or-no answers: the texture is null for the missing file and for no
        // other.
        EXPECT_EQ(d.texture == nullptr, d.name == "nowhere.png") << d.name;
    }
    int ones = 0;
    for (const auto& d : done)
        if (d.name == "one.png") {
            ++ones;
            // Both requests for one.png must end with the single texture the cache keeps.
            EXPECT_EQ(d.texture, cache.getTextureForKey("one.png"));
        }
    EXPECT_EQ(ones, 2);
    for (const auto& d : done) {
        if (d.name == "three.png") {
            EXPECT_EQ(d.texture, cached);
        }
    }
    EXPECT_NE(err.find("nowhere.png"), std::string::npos);
    EXPECT_EQ(cache.getPendingAsyncCount(), 0u);
    // Further frames would expose a completion left in the queue and run again.
    frames(2);
    EXPECT_EQ(done.size(), 4u);  // never twice
}

// Covers loads in the background as well as a request for a picture already cached; a reset must
// drop the completions of both kinds.
TEST_F(TextureCacheTest, AResetDropsLoadsUnderWayAndTheFileCanBeAskedForAgain) {
    auto& cache = TextureCache::instance();
    int dropped = 0, later = 0;
    cache.addImageAsync("one.png", [&](Texture::Ptr) { ++dropped; });
    cache.addImageAsync("three.png", [&](Texture::Ptr) { ++dropped; });
    // With two.png already loaded, the request below has nothing to decode and waits only for its
    // completion.
    cache.addImage("two.png");
    cache.addImageAsync("two.png", [&](Texture::Ptr) { ++dropped; });
    stage::Director::instance().reset();  // its owners are gone: nothing may run
    EXPECT_EQ(cache.getPendingAsyncCount(), 0u);
    // The first load of this file was dropped by the reset. Its leftovers must not swallow the new
    // request, and the count rises only for a real texture.
    cache.addImageAsync("one.png", [&](Texture::Ptr t) { later += t != nullptr; });
    stage::Director::instance().setDeterministicLoading(true);
    stage::Director::instance().step(FRAME);  // deterministic: decoded and delivered in this frame
    // The Director is shared, so the setting is put back before the checks.
    stage::Director::instance().setDeterministicLoading(false);
    // Checked after a full frame, when a late result of the dropped loads would have had its
    // chance to arrive.
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(cache.getPendingAsyncCount(), 0u);
}

}  // namespace

namespace {

TEST_F(TextureCacheTest, ManyBackgroundLoadsCompleteInRequestOrderAndNoneDecodesOnTheUiThread) {
    auto& cache = TextureCache::instance();
    std::vector<std::string> names;
    // Widths run from 8 to 31, so the pictures differ in size and the byte total below depends on
    // the whole set.
    for (int i = 0; i < 24; ++i) {
        names.push_back("many_" + std::to_string(i) + ".png");
        ASSERT_TRUE(stage::Image(8 + i, 8, {0, 0, 200, 255}).savePng(dir.file(names.back())));
    }
    // Baseline for decodes made on the UI thread; the background loads must leave it unchanged.
    const std::size_t decodes = cache.getSyncDecodeCount();
    std::vector<std::string> done;
    for (const auto& name : names)
        cache.addImageAsync(name, [&done, name](Texture::Ptr t) {
            // A failed load adds no name, so it shows up as a difference from the requested list.
            if (t) done.push_back(name);
        });
    stage::Director::instance().setDeterministicLoading(true);
    frames(1);
    stage::Director::instance().setDeterministicLoading(false);
    EXPECT_EQ(done, names);  // whichever worker finished first
    EXPECT_EQ(cache.getSyncDecodeCount(), decodes);
    // Four bytes a pixel: the first picture takes 8 x 8 x 4 = 256, the last 31 x 8 x 4 = 992, and
    // the 24 together 14976. The exact match also means no other texture is counted in the cache.
    EXPECT_EQ(cache.getTextureBytes(), [&] {
        std::size_t bytes = 0;
        for (int i = 0; i < 24; ++i)
            bytes += static_cast<std::size_t>(8 + i) * 8 * 4;
        return bytes;
    }());
}

TEST_F(TextureCacheTest, ATextureTakenOutOfTheCacheButStillInUseComesBackWithoutASecondDecode) {
    auto& cache = TextureCache::instance();
    auto sprite = stage::Sprite::create("one.png");
    const std::size_t decodes = cache.getSyncDecodeCount();
    cache.removeTextureForKey("one.png");  // a skin swap drops the key while figures still draw it
    // The sprite keeps the texture alive, and the cache finds it again although its key was
    // removed. A second texture here would leave two copies of the same picture.
    EXPECT_EQ(cache.addImage("one.png"), sprite->getTexture());
    EXPECT_EQ(cache.getSyncDecodeCount(), decodes);
    // The sprite has to go first: while it held the texture, emptying the cache would not end the
    // texture's life.
    sprite.reset();
    cache.removeAllTextures();
    EXPECT_NE(cache.addImage("one.png"), nullptr);  // nothing used it any more: decoded afresh
    EXPECT_EQ(cache.getSyncDecodeCount(), decodes + 1);
}

TEST_F(TextureCacheTest, APictureSetHoldsItsPicturesThroughPurgesUntilReleased) {
    auto& cache = TextureCache::instance();
    stage::PictureSet set({"one.png", "two.png", "nowhere.png"});
    int done = 0;
    testing::internal::CaptureStderr();
    // The callback belongs to the set as a whole and must come once, after its last picture, even
    // though one of the three cannot be loaded.
    set.load([&] { ++done; });
    EXPECT_EQ(done, 0);
    cache.waitForWorker();
    frames(1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(set.isLoaded());
    EXPECT_EQ(set.getHeldCount(), 2u);  // the missing one is reported and skipped
    EXPECT_NE(err.find("nowhere.png"), std::string::npos);
    // The cache would drop these pictures as unused if the set's hold did not count as a use.
    cache.removeUnusedTextures();
    const std::size_t decodes = cache.getSyncDecodeCount();
    EXPECT_NE(cache.getTextureForKey("one.png"), nullptr);
    stage::Sprite::create("two.png");
    EXPECT_EQ(cache.getSyncDecodeCount(), decodes);  // built from the held picture
    set.release();
    // Once released, both pictures have no owner but the cache; the sprite made above was a
    // temporary and is already gone.
    EXPECT_EQ(cache.removeUnusedTextures(), 2u);

    stage::PictureSet empty;
    bool emptyDone = false;
    empty.load([&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone);  // nothing to wait for: at once
}

// Pictures held ahead of their use are in use, but a count can leave them out: a long run that
// compares counts must not see the pictures of whatever comes next as growth.
TEST_F(TextureCacheTest, TheInUseCountCanLeaveOutASetHeldAhead) {
    auto& cache = TextureCache::instance();
    stage::PictureSet ahead({"one.png", "two.png"});
    // The completion callback is optional; here the set is loaded just for its hold.
    ahead.load();
    cache.waitForWorker();
    frames(1);
    auto shown = stage::Sprite::create("two.png");  // also drawn now: counted either way
    auto elsewhere = stage::Sprite::create("three.png");
    // Counts one.png through the set, two.png through both the set and a sprite, and three.png
    // through a sprite.
    EXPECT_EQ(cache.getTextureInUseCount(), 3u);
    // Leaving the set out removes one.png, which has no other user. The sprite still accounts for
    // two.png, so 2 remain.
    EXPECT_EQ(cache.getTextureInUseCount(&ahead), 2u);
    ahead.release();
    // A released set holds nothing, so leaving it out changes nothing, and the two sprites'
    // textures are still counted.
    EXPECT_EQ(cache.getTextureInUseCount(&ahead), 2u);
}

TEST_F(TextureCacheTest, PicturesReachTheRendererBeforeAnySceneRunsSoTheFirstSceneIsNotKeptWaiting) {
    auto& cache = TextureCache::instance();
    stage::Director::instance().reset();  // the start of the game: no scene yet
    Texture::Ptr delivered;
    cache.addImageAsync("one.png", [&](Texture::Ptr t) { delivered = std::move(t); });
    cache.waitForWorker();
    frames(1);
    ASSERT_NE(delivered, nullptr);
    bool built = false;
    // Registers work that waits for pending uploads. With no scene to draw, it must still run
    // within the next frames.
    cache.afterUploads([&] { built = true; });
    frames(2);
    EXPECT_TRUE(built) << "the first scene waited for uploads that only a drawn frame makes";
    // Null means that no delivered picture is left waiting to be uploaded.
    EXPECT_EQ(cache.takeFreshTexture(), nullptr);
}

TEST_F(TextureCacheTest, DrawnOnDemandFreshPicturesWaitForTheirFirstDrawAndTheQueueOfThemStaysEmpty) {
    auto& cache = TextureCache::instance();
    // With drawing on demand, a delivered picture does not go to the renderer ahead of its first
    // use.
    stage::Director::instance().setDrawOnDemand(true);
    Texture::Ptr delivered;
    cache.addImageAsync("one.png", [&](Texture::Ptr t) { delivered = std::move(t); });
    cache.waitForWorker();
    frames(1);
    ASSERT_NE(delivered, nullptr);
    // The 4 x 4 picture at four bytes a pixel: 64 bytes still held in memory.
    EXPECT_EQ(Texture::pixelBytesHeld(), 4 * 4 * 4) << "decoded, not yet on the renderer";
    EXPECT_EQ(cache.takeFreshTexture(), nullptr) << "kept in the queue for a whole headless run";
}

TEST_F(TextureCacheTest, PicturesDecodeInTheFormatTheirRendererTakesAndDrawTheSameEitherWay) {
    struct Case {
        bool gpu;
        Uint32 format;
    };
    for (Case c : {Case{false, SDL_PIXELFORMAT_ARGB8888}, Case{true, SDL_PIXELFORMAT_RGBA32}}) {
        SCOPED_TRACE(c.gpu ? "for a GPU" : "for the software renderer");
        // The choice is global to textures and decides which format inDrawingFormat gives, so it
        // is set before anything is loaded in this round.
        Texture::setDrawingOnGpu(c.gpu);
        std::string reason;
        // A failed load arrives here as null, and the reason filled in by the loader is printed
        // with the failure.
        SDL_Surface* s = Texture::inDrawingFormat(stage::loadPictureFile(dir.file("two.png"), reason));
        ASSERT_NE(s, nullptr) << reason;
        EXPECT_EQ(s->format->format, c.format);
        stage::freePicture(s);

        TextureCache::instance().removeAllTextures();
        Texture::Ptr texture;
        TextureCache::instance().addImageAsync("two.png", [&](Texture::Ptr t) { texture = std::move(t); });
        TextureCache::instance().waitForWorker();
        frames(1);
        ASSERT_NE(texture, nullptr);
        auto sprite = stage::Sprite::createWithTexture(texture);
        // Anchored at its corner, the picture covers 10 to 14 both ways, so the point (11, 11) is
        // inside it.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(10, 10);
        // Takes out the sprite of the previous round, which would otherwise sit at the same place
        // and could hide a wrong result.
        scene->removeAllChildren();
        scene->addChild(sprite);
        drawFrame();
        EXPECT_TRUE(near(at(11, 11), {0, 200, 0, 255}));
    }
    // Puts the shared setting back to the software renderer for whatever runs next.
    Texture::setDrawingOnGpu(false);
}

TEST_F(TextureCacheTest, ADecoderWritesTheSoftwareFormatWithTheSamePixelsAsAConversion) {
    // Alpha runs from 40 to 220 across a row, so no pixel is opaque or clear, and the colour
    // channels differ from one another; swapped channels or changed alpha would show.
    stage::Image picture(7, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(
                x, y,
                {static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(80 * y),
                 static_cast<std::uint8_t>(255 - 20 * x), static_cast<std::uint8_t>(40 + 30 * x)});
    ASSERT_TRUE(picture.savePng(dir.file("varied.png")));
    std::string reason;
    // Asks the decoder itself for the format, while the second load decodes as usual and converts
    // afterwards.
    SDL_Surface* direct = stage::loadPictureFile(dir.file("varied.png"), reason, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(direct, nullptr) << reason;
    SDL_Surface* converted = stage::pictureInFormat(stage::loadPictureFile(dir.file("varied.png"), reason),
                                                    SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(converted, nullptr) << reason;
    EXPECT_EQ(direct->format->format, SDL_PIXELFORMAT_ARGB8888);
    // Goes row by row with each surface's own pitch and compares 7 x 4 = 28 bytes, because rows
    // may end in padding whose contents do not matter.
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(direct->pixels) + y * direct->pitch,
                              static_cast<std::uint8_t*>(converted->pixels) + y * converted->pitch, 7 * 4),
                  0)
            << "row " << y;
    stage::freePicture(direct);
    stage::freePicture(converted);
}

TEST_F(TextureCacheTest, DecodedOnDemandAPictureIsCheckedAndSizedAtItsLoadAndDecodedWhenFirstDrawnOrRead) {
    auto& cache = TextureCache::instance();
    ASSERT_TRUE(stage::Image(6, 5, {200, 40, 10, 255}).savePng(dir.file("red.png")));
    stage::Director::instance().setDrawOnDemand(true);  // as the runs that decode on demand draw
    // From here on a load checks the file and learns its size, but leaves the pixels until they
    // are needed.
    cache.setDecodingOnDemand(true);
    std::map<std::string, Texture::Ptr> delivered;
    testing::internal::CaptureStderr();
    for (const char* name : {"red.png", "flipped.png", "cut.png", "nowhere.png"})
        cache.addImageAsync(name, [&, name = std::string(name)](Texture::Ptr t) { delivered[name] = t; });
    // The checks of the files run in the background too; the frame after that delivers the
    // results.
    cache.waitForWorker();
    frames(1);
    std::string err = testing::internal::GetCapturedStderr();
    // Switched back before the picture is drawn: the texture already delivered must still decode
    // itself later.
    cache.setDecodingOnDemand(false);
    // Damaged files are refused at their load as before, one line each.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
    for (const char* name : {"flipped.png", "cut.png", "nowhere.png"}) {
        EXPECT_EQ(delivered[name], nullptr) << name;
        EXPECT_NE(err.find(name), std::string::npos) << err;
    }
    Texture::Ptr red = delivered["red.png"];
    ASSERT_NE(red, nullptr);
    // The size is known although no pixel has been decoded, so a layout can be made from it.
    EXPECT_EQ(red->getContentSize(), stage::Size(6, 5));
    EXPECT_EQ(Texture::pixelBytesHeld(), 0) << "nothing decoded before it is drawn";

    auto sprite = stage::Sprite::createWithTexture(red);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    // The first draw needs the pixels, so the decode happens in this frame.
    drawFrame();
    EXPECT_TRUE(near(at(12, 12), {200, 40, 10, 255}));
    EXPECT_TRUE(red->isOpaque());
    ASSERT_NE(red->getCpuImage(), nullptr);
    // Position (5, 4) is the far corner of the 6 x 5 picture, so the decode has to reach its last
    // row.
    EXPECT_TRUE(near(red->getCpuImage()->getPixel(5, 4), {200, 40, 10, 255}));
}

TEST_F(TextureCacheTest, WithoutThreadsPicturesDecodeOnTheUiThreadASliceAFrameInRequestOrder) {
    auto& cache = TextureCache::instance();
    auto& work = stage::BackgroundWork::instance();
    // The budget belongs to a shared object; it is kept here and restored at the end.
    const double budget = work.getFrameBudget();
    work.setThreaded(false);
    work.setFrameBudget(0);  // one slice a frame: reading and checking a file, then its rows
    const std::size_t decodes = cache.getSyncDecodeCount();
    std::vector<std::pair<std::string, std::uint64_t>> done;
    for (const char* name : {"two.png", "one.png", "nowhere.png", "three.png"})
        cache.addImageAsync(name, [&, name = std::string(name)](Texture::Ptr t) {
            done.emplace_back(name + (t ? "" : " (missing)"), stage::Director::instance().getFrameCount());
        });
    EXPECT_EQ(work.pending(), 4u) << "the decodes wait for the frames on the UI thread";
    // Number of the first frame run below; the expected completions are written relative to it.
    const std::uint64_t first = stage::Director::instance().getFrameCount() + 1;
    testing::internal::CaptureStderr();
    // Seven frames are just enough: two for each of the three real pictures and one for the
    // missing file.
    frames(7);
    testing::internal::GetCapturedStderr();
    work.setThreaded(true);
    work.setFrameBudget(budget);
    // Each picture: a frame to read and check its file, one for its rows; the missing one, a frame.
    const std::vector<std::pair<std::string, std::uint64_t>> expected = {{"two.png", first + 1},
                                                                         {"one.png", first + 3},
                                                                         {"nowhere.png (missing)", first + 4},
                                                                         {"three.png", first + 6}};
    // Comparing names together with frame numbers checks the order and also that no frame does
    // more than one slice.
    EXPECT_EQ(done, expected);
    EXPECT_EQ(cache.getPendingAsyncCount(), 0u);
    // These slices run on the UI thread, yet they do not count as synchronous decodes: the counter
    // is for decodes that a caller had to wait for.
    EXPECT_EQ(cache.getSyncDecodeCount(), decodes);
}

}  // namespace

// Figures that appear one at a time (a patient's vignette, its treatment) are registered with
// their sizes only: their pixels decode in the background while a set holds them, go when the last
// set lets go, and come back on the next hold. Drawn unheld, the picture still shows, read there
// and then, and the UI-thread decode is counted so tests see it.
TEST_F(TextureCacheTest, APictureKeptOnlyWhileHeldDecodesInTheBackgroundAndLetsItsPixelsGo) {
    auto& cache = TextureCache::instance();
    int w = 0, h = 0;
    std::string reason;
    // Reads the size without making a texture; a damaged or missing file is refused below instead
    // of giving a size.
    ASSERT_TRUE(stage::readPictureSize("whole.png", w, h, reason)) << reason;
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    EXPECT_FALSE(stage::readPictureSize("flipped.png", w, h, reason));
    EXPECT_FALSE(stage::readPictureSize("nowhere.png", w, h, reason));

    // Baseline for pixel memory: registering the picture must not add to it, and the last release
    // must return to it.
    const std::int64_t bytes = Texture::pixelBytesHeld();
    auto texture = cache.addImageUnloaded("whole.png", 32, 32);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.addImageUnloaded("whole.png", 32, 32), texture);
    // An ordinary request finds the registered texture and leaves it without pixels; asking for it
    // is not the same as holding it.
    EXPECT_EQ(cache.addImage("whole.png"), texture);  // the cached one, no decode
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->getContentSize(), stage::Size(32, 32));
    EXPECT_EQ(Texture::pixelBytesHeld(), bytes);

    const std::size_t decodes = cache.getSyncDecodeCount();
    // Two sets share one picture, so its pixels must stay until both have let go.
    stage::PictureSet first({"whole.png"}), second({"whole.png"});
    first.load();
    second.load();
    cache.waitForWorker();
    frames(1);
    EXPECT_TRUE(first.isLoaded() && second.isLoaded());
    EXPECT_TRUE(first.holds(texture.get()));
    EXPECT_TRUE(texture->hasPixels());
    // The sprite finds the pixels already there, so neither making it nor drawing it adds a decode
    // on the UI thread.
    auto sprite = stage::Sprite::create("whole.png");
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(near(at(50, 50), {1, 2, 3, 255}));
    EXPECT_EQ(cache.getSyncDecodeCount(), decodes);

    first.release();
    EXPECT_TRUE(texture->hasPixels());  // the other set still holds it
    second.release();
    // The sprite and the local pointer still own the texture, but that keeps the object alive, not
    // its pixels; those depend on the sets.
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(Texture::pixelBytesHeld(), bytes);
    drawFrame();  // drawn while no set holds it: read on the UI thread, and counted
    EXPECT_TRUE(near(at(50, 50), {1, 2, 3, 255}));
    EXPECT_EQ(cache.getSyncDecodeCount(), decodes + 1);

    // An ordinary picture keeps its pixels whatever sets come and go.
    stage::PictureSet plain({"one.png"});
    // Loaded through a set without being registered by size first, so this texture's pixels do not
    // depend on the hold.
    plain.load();
    cache.waitForWorker();
    frames(1);
    auto one = cache.getTextureForKey("one.png");
    ASSERT_NE(one, nullptr);
    plain.release();
    EXPECT_TRUE(one->hasPixels());
}
