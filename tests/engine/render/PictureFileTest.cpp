// Picture files: PNGs of every colour type decode to the same pixels as SDL_image gives; a damaged
// PNG whose chunks check out gives one reason and nothing on the console; a PNG that declares more
// pixels than a picture may have is refused before anything is decoded.
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PictureFile.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The colour is a libpng colour type. The depth counts bits per channel, or bits per index for a
// palette picture.
struct Shape {
    const char* name;
    int colour, depth;
    bool interlaced;
};

// A PNG of the given shape with a pattern that differs from pixel to pixel.
Bytes makePng(const Shape& shape, int w, int h) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            // libpng hands over the file in portions, and the vector given as its I/O pointer
            // collects them in order.
            auto* bytes = static_cast<Bytes*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, shape.depth, shape.colour,
                 shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (shape.colour == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {250, 250, 10}};
        // Opaque, half and fully transparent entries, so the palette pictures also test that
        // transparency is carried over.
        png_byte alpha[4] = {255, 128, 0, 200};
        png_set_PLTE(png, info, palette, 4);
        png_set_tRNS(png, info, alpha, 4, nullptr);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // Rows are counted in whole bytes: 13 pixels of 1 bit take 2 bytes.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<Bytes> rows(h, Bytes(rowBytes));
    // Palette values stay below 4, the number of entries. At 2 bits a byte holds four pixels, and
    // multiplying by 0x55 repeats the index in all of them: index 2 becomes 0xaa. Other shapes
    // take a running value cut to a byte.
    for (int y = 0; y < h; ++y)
        for (std::size_t i = 0; i < rowBytes; ++i)
            rows[y][i] = shape.colour == PNG_COLOR_TYPE_PALETTE
                             ? static_cast<std::uint8_t>(((i * 8 / shape.depth + y) % 4) *
                                                         (shape.depth == 8 ? 1 : 0x55))
                             : static_cast<std::uint8_t>(i * 37 + y * 91 + channels);
    // png_write_image wants a pointer to each row and goes through the passes of an interlaced
    // picture itself.
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string put(const test::TempFolder& folder, const std::string& name, const Bytes& bytes) {
    return folder.put(name, std::string(bytes.begin(), bytes.end()));
}

Bytes rgbaOf(SDL_Surface* surface) {
    // RGBA32 means the byte order red, green, blue, alpha on any machine, so two pictures of
    // different formats can be compared byte by byte.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Bytes pixels;
    for (int y = 0; y < rgba->h; ++y) {
        // Steps by the pitch but copies only the width, as a row may end in padding whose bytes
        // mean nothing.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// The CRC-32 that PNG uses for its chunks, taken bit by bit: it starts from all ones and is
// inverted at the end.
std::uint32_t crc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

void putBigEndian(std::uint8_t* p, std::uint32_t v) {
    // Storing into a byte keeps the low eight bits of each shift: 8193 becomes 00 00 20 01.
    p[0] = v >> 24, p[1] = v >> 16, p[2] = v >> 8, p[3] = v;
}

// The offset of the first chunk of the type (its length field).
std::size_t chunkAt(const Bytes& png, const char* type) {
    // The first chunk follows the 8-byte signature. When the type is not found the result is the
    // size of the file, which is not a valid chunk offset.
    for (std::size_t pos = 8; pos + 8 <= png.size();) {
        std::uint32_t length = png[pos] << 24 | png[pos + 1] << 16 | png[pos + 2] << 8 | png[pos + 3];
        if (std::memcmp(&png[pos + 4], type, 4) == 0) return pos;
        // Besides its data a chunk has 12 bytes: length, type and checksum of 4 each. After the 13
        // data bytes of IHDR at 8, the next chunk is at 33.
        pos += 12 + length;
    }
    return png.size();
}

// Rewrites a chunk's checksum after its contents were changed, so only the data is wrong.
void fixCrc(Bytes& png, std::size_t chunk) {
    std::uint32_t length = png[chunk] << 24 | png[chunk + 1] << 16 | png[chunk + 2] << 8 | png[chunk + 3];
    // The checksum covers the type and the data but not the length field, hence the start at chunk
    // + 4 and the 4 extra bytes.
    putBigEndian(&png[chunk + 8 + length], crc(&png[chunk + 4], length + 4));
}

}  // namespace

TEST(PictureFile, EveryKindOfPngDecodesToTheSamePixelsAsSdlImage) {
    test::TempFolder folder;
    const Shape shapes[] = {
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, false},
        {"rgba8", PNG_COLOR_TYPE_RGBA, 8, false},
        {"rgba16", PNG_COLOR_TYPE_RGBA, 16, false},
        {"gray1", PNG_COLOR_TYPE_GRAY, 1, false},
        {"gray8", PNG_COLOR_TYPE_GRAY, 8, false},
        {"grayalpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
        {"palette8", PNG_COLOR_TYPE_PALETTE, 8, false},
        {"palette2", PNG_COLOR_TYPE_PALETTE, 2, false},
        {"rgba8-interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
    };
    // Small pictures come from the heap, big ones (here 240 000 bytes) have a mapping of their own.
    const std::pair<int, int> sizes[] = {{13, 7}, {300, 200}};
    for (const Shape& shape : shapes)
        for (auto [w, h] : sizes) {
            SCOPED_TRACE(::testing::Message() << shape.name << " " << w << "x" << h);
            const Bytes bytes = makePng(shape, w, h);
            std::string reason;
            SDL_Surface* ours =
                stage::loadPictureFile(put(folder, std::string(shape.name) + ".png", bytes), reason);
            ASSERT_NE(ours, nullptr) << reason;
            // SDL_image reads the very same bytes from memory, and the final 1 makes it close the
            // stream.
            SDL_Surface* theirs =
                IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
            ASSERT_NE(theirs, nullptr) << IMG_GetError();
            EXPECT_EQ(ours->w, w);
            EXPECT_EQ(ours->h, h);
            EXPECT_EQ(rgbaOf(ours), rgbaOf(theirs));
            // A row at a time, as the UI thread decodes without threads: the same pixels, every pass
            // of an interlaced picture included.
            auto decoder =
                stage::openPictureFile((folder.path() / (std::string(shape.name) + ".png")).string(), reason);
            ASSERT_NE(decoder, nullptr) << reason;
            // Starts at 1 because the call that finishes the picture ends the loop without being
            // counted.
            int steps = 1;
            while (!decoder->step(static_cast<std::uint64_t>(w)))
                ++steps;
            // A budget of one row's width decodes one row per step. An interlaced picture goes
            // over all its rows in each of 7 passes, so 300 by 200 takes 1400 steps.
            EXPECT_EQ(steps, shape.interlaced ? 7 * h : h);
            SDL_Surface* sliced = decoder->take(reason);
            ASSERT_NE(sliced, nullptr) << reason;
            EXPECT_EQ(rgbaOf(sliced), rgbaOf(theirs));
            stage::freePicture(sliced);
            // In the software renderer's format (in place for a mapped picture), the same pixels as
            // SDL's own conversion gives.
            SDL_Surface* sdlArgb = SDL_ConvertSurfaceFormat(ours, SDL_PIXELFORMAT_ARGB8888, 0);
            // From here on argb stands for the picture. ours is not used or freed again, and only
            // argb is released below.
            SDL_Surface* argb = stage::pictureInFormat(ours, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(argb, nullptr);
            EXPECT_EQ(argb->format->format, SDL_PIXELFORMAT_ARGB8888);
            for (int y = 0; y < h; ++y)
                EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(argb->pixels) + y * argb->pitch,
                                      static_cast<std::uint8_t*>(sdlArgb->pixels) + y * sdlArgb->pitch,
                                      static_cast<std::size_t>(w) * 4),
                          0)
                    << "row " << y;
            // Surfaces from the picture functions go back through freePicture; those made by SDL
            // and SDL_image are released with SDL_FreeSurface.
            stage::freePicture(argb);
            SDL_FreeSurface(sdlArgb);
            SDL_FreeSurface(theirs);
        }
}

TEST(PictureFile, DamagedImageDataWithGoodChecksumsGivesOneReasonAndNothingOnTheConsole) {
    test::TempFolder folder;
    Bytes png = makePng({"rgba8", PNG_COLOR_TYPE_RGBA, 8, false}, 64, 64);
    const std::size_t data = chunkAt(png, "IDAT");
    ASSERT_LT(data, png.size());
    // The 8 skips the chunk's length and type. Bytes 20 to 59 of the compressed data are changed,
    // which leaves the start of the stream intact, so the damage appears only while decoding.
    for (std::size_t i = data + 8 + 20; i < data + 8 + 60; ++i)
        png[i] ^= 0x5a;
    // Without a new checksum the structure check would already reject the file, and the decoder's
    // own error path would not be reached.
    fixCrc(png, data);
    ASSERT_EQ(stage::checkPngStructure(png), "") << "the chunks still check out";

    const std::string path = put(folder, "damaged.png", png);
    testing::internal::CaptureStderr();
    std::string reason;
    SDL_Surface* surface = stage::loadPictureFile(path, reason);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(surface, nullptr);
    EXPECT_NE(reason.find("damaged"), std::string::npos) << reason;
    EXPECT_EQ(console, "");
}

TEST(PictureFile, APngDeclaringMorePixelsThanAPictureMayHaveIsRefusedUnread) {
    test::TempFolder folder;
    const Bytes small = makePng({"rgb8", PNG_COLOR_TYPE_RGB, 8, false}, 8, 1);
    // The sizes sit on both sides of two limits. 8193 by 1 breaks the limit on a side, while 4097
    // by 4096 has sides below 8192 and is refused for its pixel count; 4096 by 4096 still passes.
    struct Case {
        std::uint32_t w, h;
        bool refused;
    } cases[] = {
        {16384, 16384, true}, {8193, 1, true}, {4097, 4096, true}, {8192, 1, false}, {4096, 4096, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Bytes png = small;  // a few hundred bytes that claim another size
        const std::size_t header = chunkAt(png, "IHDR");
        // The data of IHDR begins with the width and then the height, 4 bytes each, right after
        // the chunk's length and type.
        putBigEndian(&png[header + 8], c.w);
        putBigEndian(&png[header + 12], c.h);
        fixCrc(png, header);
        const std::string reason = stage::checkPngStructure(png);
        if (c.refused) {
            EXPECT_NE(reason.find("more than a picture may be"), std::string::npos) << reason;
            std::string loadReason;
            EXPECT_EQ(stage::loadPictureFile(put(folder, "big.png", png), loadReason), nullptr);
            // Loading must stop at the same check, so both ways in give the same reason.
            EXPECT_EQ(loadReason, reason);
        } else {
            // The accepted sizes are not loaded, since the image data still belongs to the 8 by 1
            // picture.
            EXPECT_EQ(reason, "");
        }
    }
}
