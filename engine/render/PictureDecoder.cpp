/*
 * Decodes a PNG held in memory through libpng, in slices. The constructor sets libpng up, each
 * step goes through readGuarded, which reads the header the first time and then some rows, and
 * take hands the surface over. A libpng error jumps from pngError back to readGuarded, skipping
 * the frames between, so everything that must outlast a jump is kept in Png. step turns that
 * failure into a reason and a null surface.
 */
#include "engine/render/PictureDecoder.hpp"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <utility>

#include "engine/render/PictureFile.hpp"

namespace stage {

struct PictureDecoder::Png {
    std::vector<std::uint8_t> bytes;
    // Starts after the 8 signature bytes, which readHeader tells libpng have been read already.
    std::size_t pos = 8;
    std::string error;
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
    std::uint64_t nextRow = 0, totalRows = 0;  // over every pass of an interlaced picture
    bool started = false;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;

    ~Png() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        freePicture(surface);
    }
};

namespace {

// libpng requires its error handler not to return; the message is copied first, for step to
// report.
[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<std::string*>(png_get_error_ptr(png));
    *state = message ? message : "damaged data";
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

}  // namespace

// The steps that may jump back through pngError; what they make lives in the decoder's state.
static void pngRead(png_structp png, png_bytep out, png_size_t size) {
    auto* state = static_cast<PictureDecoder::Png*>(png_get_io_ptr(png));
    if (state->bytes.size() - state->pos < size) png_error(png, "the PNG is cut short");
    std::memcpy(out, state->bytes.data() + state->pos, size);
    state->pos += size;
}

static void readHeader(PictureDecoder::Png& s) {
    png_set_user_limits(s.png, PICTURE_SIDE_LIMIT, PICTURE_SIDE_LIMIT);
    png_set_sig_bytes(s.png, 8);
    // checkPngStructure has checked every chunk's CRC: libpng need not compute them a second time.
    png_set_crc_action(s.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_read_fn(s.png, &s, pngRead);
    png_read_info(s.png, s.info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(s.png, s.info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    // These conversions bring every colour type to four 8-bit channels, the layout of the
    // surface's rows; pictures without alpha get 0xff.
    if (depth == 16) png_set_strip_16(s.png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(s.png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(s.png);
    if (png_get_valid(s.png, s.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(s.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(s.png);
    png_set_filler(s.png, 0xff, PNG_FILLER_AFTER);
    // B, G, R, A bytes are ARGB8888 on a little-endian machine.
    if (s.format == SDL_PIXELFORMAT_ARGB8888) png_set_bgr(s.png);
    // Must come before png_read_update_info. It gives 7 passes for an interlaced picture,
    // otherwise 1.
    const int passes = png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);

    s.surface = newPictureSurface(static_cast<int>(width), static_cast<int>(height), s.format);
    if (!s.surface) png_error(s.png, "out of memory");
    s.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        s.rows[y] = static_cast<png_bytep>(s.surface->pixels) +
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(s.surface->pitch);
    s.totalRows = static_cast<std::uint64_t>(height) * static_cast<std::uint64_t>(std::max(passes, 1));
}

static void readRows(PictureDecoder::Png& s, std::uint64_t count) {
    const std::uint64_t end = std::min(s.totalRows, s.nextRow + count);
    // nextRow counts across passes, so the remainder finds the row: with 100 rows, 250 is row 50
    // of the third pass.
    for (; s.nextRow < end; ++s.nextRow)
        png_read_row(s.png, s.rows[s.nextRow % s.rows.size()], nullptr);
    // Reads the chunks after the image data; an error there fails the picture too.
    if (s.nextRow == s.totalRows) png_read_end(s.png, nullptr);
}

// The only frame libpng jumps back to; it holds nothing that a jump could leave half-changed.
[[gnu::noinline]] static bool readGuarded(PictureDecoder::Png& s, std::uint64_t pixels) {
    // A jump target is valid only while its frame is live, so each call sets it again.
    if (setjmp(png_jmpbuf(s.png))) return false;
    if (!s.started) {
        s.started = true;
        readHeader(s);
    }
    // 10000 pixels at width 640 make 15 rows. A row wider than the budget still counts as one, so
    // every step moves on.
    readRows(s, std::max<std::uint64_t>(1, pixels / static_cast<std::uint64_t>(s.surface->w)));
    return true;
}

PictureDecoder::PictureDecoder(std::vector<std::uint8_t> bytes, std::uint32_t format)
    : png_(std::make_unique<Png>()) {
    png_->bytes = std::move(bytes);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    if (format == SDL_PIXELFORMAT_ARGB8888) png_->format = format;
#endif
    png_->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &png_->error, pngError, pngWarning);
    png_->info = png_->png ? png_create_info_struct(png_->png) : nullptr;
    // Covers either allocation failing; done_ then keeps step from using the null pointers.
    if (!png_->info) {
        png_->error = "out of memory";
        done_ = true;
    }
}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::step(std::uint64_t pixels) {
    if (done_) return true;
    if (!readGuarded(*png_, pixels)) {
        png_->error = "the PNG's image data is damaged (" + png_->error + ")";
        // Nulling the pointer keeps the destructor from freeing the surface again and lets take
        // see the failure.
        freePicture(std::exchange(png_->surface, nullptr));
        done_ = true;
    } else {
        done_ = png_->nextRow == png_->totalRows;
    }
    return done_;
}

SDL_Surface* PictureDecoder::take(std::string& reason) {
    if (!done_) {
        reason = "the picture is not decoded yet";
        return nullptr;
    }
    // A null surface with no error can only mean an earlier take; on success reason is left as it
    // was.
    if (!png_->surface) reason = png_->error.empty() ? "the picture was taken already" : png_->error;
    return std::exchange(png_->surface, nullptr);
}

}  // namespace stage
