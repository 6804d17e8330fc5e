#include "engine/render/PictureFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>

#include "engine/platform/FileUtils.hpp"

namespace stage {
namespace {

constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    const auto& table = crcTable();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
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
            if (w == 0 || h == 0 || w > 16384 || h > 16384) return "the PNG has an impossible size";
            first = false;
        }
        if (name == "IDAT") sawData = true;
        pos += 12 + length;
        if (name == "IEND") return sawData ? "" : "the PNG holds no image data";
    }
}

SDL_Surface* loadPictureFile(const std::string& file, std::string& reason) {
    std::string full = FileUtils::instance().fullPathForFilename(file);
    if (full.empty()) {
        reason = "file not found";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes = FileUtils::instance().getDataFromFile(full);
    if (bytes.empty()) {
        reason = "the file is empty or unreadable";
        return nullptr;
    }
    reason = checkPngStructure(bytes);
    if (!reason.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        reason = IMG_GetError();
        if (reason.empty()) reason = "not a picture";
    }
    return s;
}

}  // namespace stage
