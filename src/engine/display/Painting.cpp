/*
 * Makes textures out of Cairo drawing. The caller's paint function is wrapped in a painter that
 * lets Cairo draw straight into a pixel buffer and then converts that buffer to straight alpha.
 * setColour() chooses the source colour for such drawing.
 */
#include "engine/display/Painting.h"

#include "engine/display/TextureData.h"

#include <cstring>

namespace tamblewick {

namespace {

/// As the atlases have, so that a zoomed or enlarged view stays sharp.
constexpr double DENSITY = 2;

/// Turns Cairo's premultiplied 0xAARRGGBB words into straight colours, in place.
void straighten(Pixels& pixels) {
    for (Rgba& pixel : pixels.values) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixel, sizeof word);
        const std::uint32_t alpha = word >> 24;
        const auto part = [&](int shift) { return static_cast<std::uint8_t>((word >> shift & 0xFF) * 255 / alpha); };
        // Zero alpha is tested before part() runs, which would divide by it. A premultiplied 64 at
        // alpha 128 becomes 64 * 255 / 128 = 127.
        pixel = alpha == 0 ? Rgba{} : Rgba{part(16), part(8), part(0), static_cast<std::uint8_t>(alpha)};
    }
}

} // namespace

Texture paintedTexture(Size size, std::function<void(cairo_t*)> paint, std::string name) {
    auto data = TextureData::painted(size, DENSITY, [size, paint = std::move(paint)](Graphics&, int width, int height) {
        Pixels pixels(width, height);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.values.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* cairo = cairo_create(surface);
        // Lets the paint function work in units, whatever the pixel size is.
        cairo_scale(cairo, width / size.width, height / size.height);
        paint(cairo);
        cairo_destroy(cairo);
        // Finishing writes out pending drawing and ends Cairo's use of the buffer, so it must come
        // before the pixels are converted.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        straighten(pixels);
        return pixels;
    });
    data->name = std::move(name);
    return Texture(std::move(data));
}

void setColour(cairo_t* cairo, Colour colour, double alpha) {
    const auto channel = [&](int shift) { return (colour >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

} // namespace tamblewick
