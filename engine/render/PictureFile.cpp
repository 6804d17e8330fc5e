#include "engine/render/PictureFile.hpp"

#include <SDL.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstring>

#include "engine/platform/FileUtils.hpp"

namespace stage {
namespace {

constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Eight tables for the CRC taken eight bytes at a time: the check runs over the whole file before
// every decode, so it must stay a small share of the decode.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

const CrcTables& crcTables() {
    static const CrcTables tables = [] {
        CrcTables t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (std::uint32_t n = 0; n < 256; ++n)
            for (std::size_t k = 1; k < 8; ++k)
                t[k][n] = t[0][t[k - 1][n] & 0xff] ^ (t[k - 1][n] >> 8);
        return t;
    }();
    return tables;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    const auto& t = crcTables();
    std::uint32_t c = 0xffffffffu;
    for (; size >= 8; data += 8, size -= 8) {
        std::uint32_t lo = c ^ (std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
        c = t[7][lo & 0xff] ^ t[6][(lo >> 8) & 0xff] ^ t[5][(lo >> 16) & 0xff] ^ t[4][lo >> 24] ^
            t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
    }
    for (; size > 0; ++data, --size)
        c = t[0][(c ^ *data) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// What libpng has to say goes into the reason instead of onto the console: a damaged file gets
// exactly one line, the caller's.
struct PngReader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t pos = 8;
    std::string error;
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
};

[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    reader->error = message ? message : "damaged data";
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t size) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (reader->bytes.size() - reader->pos < size) png_error(png, "the PNG is cut short");
    std::memcpy(out, reader->bytes.data() + reader->pos, size);
    reader->pos += size;
}

// The steps that may jump back through pngError; what they make lives in the reader.
void readPng(png_structp png, png_infop info, PngReader& reader) {
    png_set_user_limits(png, PICTURE_SIDE_LIMIT, PICTURE_SIDE_LIMIT);
    png_set_sig_bytes(png, 8);
    png_set_read_fn(png, &reader, pngRead);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    reader.surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!reader.surface) png_error(png, "out of memory");
    reader.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        reader.rows[y] = static_cast<png_bytep>(reader.surface->pixels) +
                         static_cast<std::size_t>(y) * static_cast<std::size_t>(reader.surface->pitch);
    png_read_image(png, reader.rows.data());
    png_read_end(png, nullptr);
}

// The only frame libpng jumps back to; it holds nothing that a jump could leave half-changed.
[[gnu::noinline]] bool readGuarded(png_structp png, png_infop info, PngReader& reader) {
    if (setjmp(png_jmpbuf(png))) return false;
    readPng(png, info, reader);
    return true;
}

// Decodes a PNG whose chunks were checked into an RGBA32 surface; null with the reason.
SDL_Surface* decodePng(const std::vector<std::uint8_t>& bytes, std::string& reason) {
    PngReader reader{bytes, 8, {}, nullptr, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        reason = "out of memory";
        return nullptr;
    }
    if (!readGuarded(png, info, reader)) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (reader.surface) SDL_FreeSurface(reader.surface);
        reason = "the PNG's image data is damaged (" + reader.error + ")";
        return nullptr;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return reader.surface;
}

}  // namespace

std::string checkPngStructure(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), PNG_SIGNATURE, 8) != 0) return "";
    std::size_t pos = 8;
    bool first = true, sawData = false;
    while (true) {
        if (bytes.size() - pos < 12) return "the PNG is cut short";
        std::uint32_t length = bigEndian(&bytes[pos]);
        if (length > 0x7fffffffu || bytes.size() - pos - 12 < length) return "the PNG is cut short";
        const std::uint8_t* type = &bytes[pos + 4];
        std::uint32_t stored = bigEndian(type + 4 + length);
        if (crc32(type, length + 4) != stored) return "a PNG chunk is damaged (bad checksum)";
        std::string name(reinterpret_cast<const char*>(type), 4);
        if (first) {
            if (name != "IHDR" || length != 13) return "the PNG has no header chunk";
            std::uint32_t w = bigEndian(type + 4), h = bigEndian(type + 8);
            if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu)
                return "the PNG has an impossible size";
            if (w > PICTURE_SIDE_LIMIT || h > PICTURE_SIDE_LIMIT ||
                std::uint64_t{w} * h > PICTURE_PIXEL_LIMIT)
                return "the PNG is " + std::to_string(w) + " x " + std::to_string(h) +
                       " pixels, more than a picture may be (" + std::to_string(PICTURE_SIDE_LIMIT) +
                       " a side, " + std::to_string(PICTURE_PIXEL_LIMIT) + " in all)";
            first = false;
        }
        if (name == "IDAT") sawData = true;
        pos += 12 + length;
        if (name == "IEND") return sawData ? "" : "the PNG holds no image data";
    }
}

SDL_Surface* decodePicture(const std::vector<std::uint8_t>& bytes, std::string& reason) {
    if (bytes.empty()) {
        reason = "the file is empty or unreadable";
        return nullptr;
    }
    // Only PNGs can be bounded before decoding: the game's pictures are PNG, and bytes of any
    // other kind (a BMP or GIF under a .png name can declare any size) are not decoded at all.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), PNG_SIGNATURE, 8) != 0) {
        reason = "not a PNG picture";
        return nullptr;
    }
    reason = checkPngStructure(bytes);
    if (!reason.empty()) return nullptr;
    return decodePng(bytes, reason);
}

SDL_Surface* loadPictureFile(const std::string& file, std::string& reason) {
    std::string full = FileUtils::instance().fullPathForFilename(file);
    if (full.empty()) {
        reason = "file not found";
        return nullptr;
    }
    auto bytes = FileUtils::instance().getDataFromFile(full, PICTURE_FILE_LIMIT, &reason);
    if (!reason.empty()) return nullptr;
    return decodePicture(bytes, reason);
}

}  // namespace stage
