/*
 * Reads PNG rows through libpng from bytes in memory, and writes pictures through its simplified
 * interface. The constructor reads the header and sets up the conversion to 8-bit RGBA; each
 * `read` then continues at the row where the last one stopped. Errors in libpng jump back to the
 * `setjmp` of the method that is running.
 */
#include "engine/device/Png.h"

#include <png.h>

namespace tamblewick {

namespace {

/// Returns to the last `setjmp`, without the library's own message.
[[noreturn]] void giveUp(png_struct* png, const char*) {
    // An error handler of libpng must not return.
    png_longjmp(png, 1);
}

void supply(png_struct* png, png_byte* target, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size())
        png_error(png, "cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(target), count));
}

} // namespace

PngReader::PngReader(std::string_view bytes)
    : unread_(bytes), png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, nullptr)),
      info_(png_create_info_struct(png_)) {
    if (!info_)
        return;
    // An error lands here with a nonzero result, while width and height are still 0.
    if (setjmp(png_jmpbuf(png_)))
        return;
    png_set_read_fn(png_, &unread_, supply);
    // Each chunk has a checksum already; this second one, over every pixel, only costs time.
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png_, info_);
    if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE)
        return;
    // These steps bring palettes, greys and 16-bit samples to four bytes a pixel, the layout of a
    // row in `Pixels`. A picture without transparency gets an alpha of 255.
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
}

PngReader::~PngReader() {
    png_destroy_read_struct(&png_, &info_, nullptr);
}

bool PngReader::read(Pixels& strip) {
    // Set anew, since the jump target of the constructor ended when the constructor returned.
    if (setjmp(png_jmpbuf(png_)))
        return false;
    for (int y = 0; y < strip.height; ++y)
        png_read_row(png_, reinterpret_cast<png_byte*>(&strip.at(0, y)), nullptr);
    return true;
}

bool writePng(const std::string& path, const Pixels& pixels) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(pixels.width),
                    .height = static_cast<png_uint_32>(pixels.height),
                    .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.values.data(), 0, nullptr) != 0;
}

} // namespace tamblewick
