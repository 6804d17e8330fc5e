/*
 * Writes the image's RGBA rows to a file through libpng. writePngFile opens the file and owns all
 * resources, while writeRows makes the libpng calls that can fail by longjmp; onError stores the
 * message in the caller's reason before jumping, so both paths end in the same clean-up.
 */
#include "engine/render/PngWriter.hpp"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace stage {
namespace {

void onError(png_structp png, png_const_charp message) {
    auto* reason = static_cast<std::string*>(png_get_error_ptr(png));
    *reason = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: this frame holds nothing that needs destroying.
bool writeRows(png_structp png, png_infop info, std::FILE* file, png_uint_32 width, png_uint_32 height,
               png_bytepp rows) {
    // Returns 0 when first set up; an error in a later call comes back here with 1.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_rows(png, rows, height);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool writePngFile(const Image& image, const std::string& path, std::string& reason) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        reason = "out of memory";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.getHeight()));
    // Rows lie one after another at 4 bytes per pixel: at width 100, row 3 starts at byte 1200.
    // The cast only satisfies libpng's signature.
    for (int y = 0; y < image.getHeight(); ++y)
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(image.data() + static_cast<std::size_t>(y) * image.getWidth() * 4);
    bool ok = writeRows(png, info, file, static_cast<png_uint_32>(image.getWidth()),
                        static_cast<png_uint_32>(image.getHeight()), rows.data());
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may show up only here. The file is closed in
    // either case, but an earlier libpng reason is not overwritten.
    if (std::fclose(file) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace stage
