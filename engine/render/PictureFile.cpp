/*
 * Reads a picture file, checks it and hands the bytes to a PictureDecoder. Here a decoder is made
 * only after decodable() has passed the bytes: a PNG whose chunk lengths, checksums and declared
 * size hold. The rest makes, converts and frees picture surfaces. A big one has a memory mapping
 * of its own, marked by the address of mappedTag in userdata, and must end in freePicture, since
 * SDL would free only its header.
 */
#include "engine/render/PictureFile.hpp"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__linux__) || defined(__APPLE__)
#include <sys/mman.h>
#define PELU_PICTURE_MAPPINGS 1
#endif

#include "engine/platform/FileUtils.hpp"
#include "engine/render/PictureDecoder.hpp"

namespace stage {
namespace {

// Marks the picture surfaces whose pixels are a mapping of their own (their userdata).
char mappedTag;
#if defined(PELU_PICTURE_MAPPINGS)
// Smaller pictures come from the heap: a mapping costs a system call and a whole page.
constexpr std::size_t MAPPED_FROM = 128 * 1024;

// Rebuilds the mapped length from the header alone. It equals the size given to mmap because the
// pitch set there is width * 4, and pictureInFormat hands pitch and height on unchanged.
std::size_t mappingSize(const SDL_Surface* s) {
    return static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
}
#endif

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
        // t[k][n] is the checksum effect of byte n with k zero bytes after it, so each table is
        // the previous one moved on by one more byte. This needs t[0] complete first.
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
        // The bytes are joined by shifts, so the result is the same on either byte order. The
        // first of the eight has seven bytes after it and uses t[7]; the last uses t[0].
        std::uint32_t lo = c ^ (std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
        c = t[7][lo & 0xff] ^ t[6][(lo >> 8) & 0xff] ^ t[5][(lo >> 16) & 0xff] ^ t[4][lo >> 24] ^
            t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
    }
    // Takes the up to seven bytes left over: the 17 bytes checked for an IHDR (4 of type, 13 of
    // data) are two rounds of eight and one byte here.
    for (; size > 0; ++data, --size)
        c = t[0][(c ^ *data) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::string checkPngStructure(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), PNG_SIGNATURE, 8) != 0) return "";
    std::size_t pos = 8;
    bool first = true, sawData = false;
    while (true) {
        // A chunk is at least 12 bytes: length, type and checksum, four each. The next test keeps
        // each whole chunk inside the buffer, so pos never passes the end and the subtraction
        // cannot wrap.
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
            // The product is taken in 64 bits. 8192 x 2048 is exactly 16777216 pixels and passes;
            // 8192 x 2049 does not, though both sides are within bounds.
            if (w > PICTURE_SIDE_LIMIT || h > PICTURE_SIDE_LIMIT ||
                std::uint64_t{w} * h > PICTURE_PIXEL_LIMIT)
                return "the PNG is " + std::to_string(w) + " x " + std::to_string(h) +
                       " pixels, more than a picture may be (" + std::to_string(PICTURE_SIDE_LIMIT) +
                       " a side, " + std::to_string(PICTURE_PIXEL_LIMIT) + " in all)";
            first = false;
        }
        if (name == "IDAT") sawData = true;
        pos += 12 + length;
        // The walk ends here or with an error, since each turn moves pos on by at least 12. Bytes
        // after IEND are not looked at.
        if (name == "IEND") return sawData ? "" : "the PNG holds no image data";
    }
}

namespace {

// Whether the bytes may be decoded; the reason when not.
bool decodable(const std::vector<std::uint8_t>& bytes, std::string& reason) {
    if (bytes.empty()) {
        reason = "the file is empty or unreadable";
        return false;
    }
    // Only PNGs can be bounded before decoding: the game's pictures are PNG, and bytes of any
    // other kind (a BMP or GIF under a .png name can declare any size) are not decoded at all.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), PNG_SIGNATURE, 8) != 0) {
        reason = "not a PNG picture";
        return false;
    }
    // The signature is tested before this call because checkPngStructure also gives an empty
    // reason for bytes that are no PNG.
    reason = checkPngStructure(bytes);
    return reason.empty();
}

}  // namespace

SDL_Surface* newPictureSurface(int width, int height, Uint32 format) {
#if defined(PELU_PICTURE_MAPPINGS)
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // 256 x 128 at four bytes a pixel is 131072, just enough for a mapping; 255 x 128 is 130560
    // and goes to the heap.
    if (width > 0 && height > 0 && size >= MAPPED_FROM && SDL_BYTESPERPIXEL(format) == 4) {
        void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels == MAP_FAILED) return nullptr;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, format);
        if (!s) {
            munmap(pixels, size);
            return nullptr;
        }
        // SDL did not allocate these pixels and will not free them; the tag is how freePicture
        // knows to unmap them.
        s->userdata = &mappedTag;
        return s;
    }
#endif
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
}

SDL_Surface* pictureInFormat(SDL_Surface* picture, Uint32 format) {
    if (!picture || picture->format->format == format) return picture;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    if (picture->userdata == &mappedTag && picture->format->format == SDL_PIXELFORMAT_RGBA32 &&
        format == SDL_PIXELFORMAT_ARGB8888) {
        // R, G, B, A bytes to B, G, R, A: red and blue change places, in place.
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels, picture->w, picture->h, 32,
                                                              picture->pitch, format);
        if (!out) return nullptr;
        for (int y = 0; y < picture->h; ++y) {
            auto* p =
                static_cast<std::uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
            for (int x = 0; x < picture->w; ++x, p += 4)
                std::swap(p[0], p[2]);
        }
        // The tag moves with the pixels, so just one header stands for the mapping and it is
        // unmapped once.
        out->userdata = &mappedTag;
        picture->userdata = nullptr;
        SDL_FreeSurface(picture);  // the header only: the pixels were never SDL's
        return out;
    }
#endif
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, format, 0);
    // On this path the source is freed even when SDL returned null, so the caller must not use it
    // again.
    freePicture(picture);
    return converted;
}

void freePicture(SDL_Surface* surface) {
    if (!surface) return;
#if defined(PELU_PICTURE_MAPPINGS)
    if (surface->userdata == &mappedTag) {
        void* pixels = surface->pixels;
        const std::size_t size = mappingSize(surface);
        SDL_FreeSurface(surface);
        munmap(pixels, size);
        return;
    }
#endif
    SDL_FreeSurface(surface);
}

std::unique_ptr<PictureDecoder> openPictureFile(const std::string& fullPath, std::string& reason,
                                                Uint32 format) {
    std::vector<std::uint8_t> bytes = FileUtils::instance().getDataFromFile(fullPath);
    if (!decodable(bytes, reason)) return nullptr;
    return std::make_unique<PictureDecoder>(std::move(bytes), format);
}

namespace {

// Takes the bytes by value: loadPictureFile moves its buffer in, while decodePicture, holding a
// const reference, pays for a copy.
SDL_Surface* decodeWhole(std::vector<std::uint8_t> bytes, std::string& reason, Uint32 format) {
    if (!decodable(bytes, reason)) return nullptr;
    PictureDecoder decoder(std::move(bytes), format);
    decoder.step(UINT64_MAX);
    return decoder.take(reason);
}

}  // namespace

SDL_Surface* decodePicture(const std::vector<std::uint8_t>& bytes, std::string& reason, Uint32 format) {
    return decodeWhole(bytes, reason, format);
}

SDL_Surface* loadPictureFile(const std::string& file, std::string& reason, Uint32 format) {
    std::string full = FileUtils::instance().fullPathForFilename(file);
    if (full.empty()) {
        reason = "file not found";
        return nullptr;
    }
    auto bytes = FileUtils::instance().getDataFromFile(full, PICTURE_FILE_LIMIT, &reason);
    // A non-empty reason, not an empty buffer, marks a failed read here, so callers should pass
    // reason in empty.
    if (!reason.empty()) return nullptr;
    return decodeWhole(std::move(bytes), reason, format);
}

bool readPictureSize(const std::string& file, int& width, int& height, std::string& reason) {
    std::string full = FileUtils::instance().fullPathForFilename(file);
    if (full.empty()) {
        reason = "file not found";
        return false;
    }
    auto bytes = FileUtils::instance().getDataFromFile(full, PICTURE_FILE_LIMIT, &reason);
    if (!reason.empty() || !decodable(bytes, reason)) return false;
    // The header chunk comes first (checked above): width and height at bytes 16 and 20.
    width = static_cast<int>(bigEndian(&bytes[16]));
    height = static_cast<int>(bigEndian(&bytes[20]));
    return true;
}

}  // namespace stage
