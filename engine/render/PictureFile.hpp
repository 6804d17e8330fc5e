// Reading picture files for textures. Internal to the render module.
//
// A PNG is checked chunk by chunk (signature, lengths, CRCs, IHDR first, a size within the limits
// below, image data, IEND), then decoded here with libpng, whose own messages are kept off the
// console: a damaged file gives exactly one message, ours, naming it. Bytes that are not a PNG are
// refused: only a PNG's size can be checked before it is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace stage {

class PictureDecoder;

// The largest picture a file may ask for: a small file must not make the game decode gigabytes.
// The game's biggest art is 2048 x 852; 4096 x 4096 RGBA is 64 MiB.
inline constexpr std::uint32_t PICTURE_SIDE_LIMIT = 8192;
inline constexpr std::uint64_t PICTURE_PIXEL_LIMIT = 4096ull * 4096ull;
// The largest picture file read, bytes (the game's biggest is about 230 KB).
inline constexpr std::size_t PICTURE_FILE_LIMIT = 32u << 20;

// Empty reason when the bytes are a sound PNG (or not a PNG at all).
std::string checkPngStructure(const std::vector<std::uint8_t>& bytes);

// Decodes the bytes of a picture file, in format (RGBA32 or ARGB8888, see PictureDecoder); null
// with the reason when they are not a sound PNG within the limits. Safe on any thread.
SDL_Surface* decodePicture(const std::vector<std::uint8_t>& bytes, std::string& reason,
                           Uint32 format = SDL_PIXELFORMAT_RGBA32);

// A surface for a decoded picture. A big one has its pixels in a memory mapping of their own,
// returned to the system the moment the picture is freed, whichever thread freed it: pictures are
// decoded on worker threads and freed on the UI thread, and the workers' heaps kept freed pictures
// as fragments (a rotation's peak memory grew by some 20 MB and kept growing). Null when out of
// memory.
SDL_Surface* newPictureSurface(int width, int height, Uint32 format);

// The picture in another 32-bit format: converted in place when it has a mapping of its own (RGBA
// to ARGB; no second copy), else by SDL. Null when it cannot be converted.
SDL_Surface* pictureInFormat(SDL_Surface* picture, Uint32 format);

// Frees any surface: a picture surface with its mapping, any other as SDL does.
void freePicture(SDL_Surface* surface);

// A decoder of the file at fullPath, to be stepped; null with the reason when the file is missing,
// unreadable or not a sound PNG within the limits. Safe on any thread.
std::unique_ptr<PictureDecoder> openPictureFile(const std::string& fullPath, std::string& reason,
                                                Uint32 format = SDL_PIXELFORMAT_RGBA32);

// Decodes the file (a name for FileUtils, or a path), in format as decodePicture; null with the
// reason when it is missing or damaged. Safe on any thread.
SDL_Surface* loadPictureFile(const std::string& file, std::string& reason,
                             Uint32 format = SDL_PIXELFORMAT_RGBA32);
// The pixel size of a picture file (found through FileUtils), read and checked as loadPictureFile
// checks it but not decoded; false with the reason when it would not load.
bool readPictureSize(const std::string& file, int& width, int& height, std::string& reason);

}  // namespace stage
