/*
 * Moves pixels between the straight alpha of a Picture, Cairo's premultiplied words and PNG files.
 * Drawing in and painting out each wrap a temporary word buffer as a Cairo surface, which only
 * borrows that memory. The other steps work on straight pixels: find the visible part, cut it out
 * and spread its colours into the transparent pixels around it. Spreading leaves alpha alone, so
 * the visible area stays the same.
 */
#include "bake/Picture.h"

#include "bake/Support.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>

namespace tamblewick {

namespace {

// Counts passes, and so the pixels that colour travels. It must stay below 255, which marks a
// pixel that has no colour yet.
constexpr int BLEED_DEPTH = 4;

/// Shows Cairo's premultiplied words, which the caller keeps, as a surface.
auto surfaceOver(std::vector<std::uint32_t>& words, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(words.data());
    return owned(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
                 cairo_surface_destroy);
}

} // namespace

Picture Picture::drawn(int width, int height, const std::function<void(cairo_t*)>& draw) {
    Picture picture(width, height);
    std::vector<std::uint32_t> words(picture.pixels.size());
    // Declared after the words, so that it is destroyed before the memory it points into.
    const auto surface = surfaceOver(words, width, height);
    const auto canvas = owned(cairo_create(surface.get()), cairo_destroy);
    draw(canvas.get());
    if (const cairo_status_t status = cairo_status(canvas.get()))
        failBake("{}", cairo_status_to_string(status));
    // Cairo may hold drawing back, so it has to finish before the words are read directly.
    cairo_surface_flush(surface.get());

    std::ranges::transform(words, picture.pixels.begin(), [](std::uint32_t word) {
        const std::uint32_t alpha = word >> 24;
        const auto channel = [&](int shift) {
            // Divides alpha out, rounded to the nearest: a stored 64 at alpha 128 gives (64 * 255
            // + 64) / 128 = 128. The cap keeps a channel that exceeds its alpha from wrapping
            // around.
            return std::uint8_t(std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        return alpha ? Pixel{channel(16), channel(8), channel(0), std::uint8_t(alpha)} : Pixel{};
    });
    return picture;
}

// A single visible pixel at (5, 5) of a 10 by 10 picture gives {4, 4, 3, 3}. At the picture's edge
// the margin is cut off.
Area Picture::visibleArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y).alpha) {
                left = std::min(left, std::max(x - 1, 0));
                top = std::min(top, std::max(y - 1, 0));
                right = std::max(right, std::min(x + 2, width));
                bottom = std::min(y + 2, height);
            }
    // Any visible pixel makes `right` at least 1, so 0 means an empty picture, which still yields
    // one pixel to crop.
    return right ? Area{left, top, right - left, bottom - top} : Area{0, 0, 1, 1};
}

Picture Picture::cropped(const Area& area) const {
    Picture part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

void Picture::bleedColour() {
    // The pass in which each pixel got its colour: the visible ones have it from the start.
    std::vector<std::uint8_t> colouredIn(pixels.size());
    std::ranges::transform(pixels, colouredIn.begin(), [](Pixel pixel) { return pixel.alpha ? 0 : UINT8_MAX; });

    const auto bleedInto = [&](int x, int y, int pass) {
        int red = 0, green = 0, blue = 0, count = 0;
        for (int row = std::max(y - 1, 0); row < std::min(y + 2, height); ++row)
            for (int column = std::max(x - 1, 0); column < std::min(x + 2, width); ++column)
                if (colouredIn[row * width + column] < pass) {
                    red += at(column, row).red;
                    green += at(column, row).green;
                    blue += at(column, row).blue;
                    ++count;
                }
        if (count == 0)
            return;
        at(x, y) = {std::uint8_t(red / count), std::uint8_t(green / count), std::uint8_t(blue / count), 0};
        colouredIn[y * width + x] = std::uint8_t(pass);
    };
    for (int pass = 1; pass <= BLEED_DEPTH; ++pass)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (colouredIn[y * width + x] > pass)
                    bleedInto(x, y, pass);
}

void Picture::paintOn(cairo_t* canvas) const {
    std::vector<std::uint32_t> words(pixels.size());
    std::ranges::transform(pixels, words.begin(), [](Pixel pixel) {
        const std::uint32_t alpha = pixel.alpha;
        return alpha << 24 | pixel.red * alpha / 255 << 16 | pixel.green * alpha / 255 << 8 | pixel.blue * alpha / 255;
    });
    const auto surface = surfaceOver(words, width, height);
    cairo_save(canvas);
    cairo_set_source_surface(canvas, surface.get(), 0, 0);
    cairo_paint(canvas);
    // Also drops the canvas's hold on the surface, whose words end with this function.
    cairo_restore(canvas);
}

void Picture::savePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        failBake("cannot write {}: {}", file.string(), image.message);
}

} // namespace tamblewick
