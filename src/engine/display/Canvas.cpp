#include "engine/display/Canvas.h"

#include "engine/display/Painting.h"

#include <algorithm>
#include <numbers>

namespace tamblewick {

namespace {

void traceRoundedRect(cairo_t* cairo, const Rect& rect, double radius) {
    constexpr double QUARTER = std::numbers::pi / 2;
    radius = std::clamp(radius, 0.0, std::min(rect.width, rect.height) / 2);
    const Rect centres = rect.inflated(-radius);
    cairo_new_path(cairo);
    cairo_arc(cairo, centres.right(), centres.bottom(), radius, 0, QUARTER);
    cairo_arc(cairo, centres.x, centres.bottom(), radius, QUARTER, 2 * QUARTER);
    cairo_arc(cairo, centres.x, centres.y, radius, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cairo, centres.right(), centres.y, radius, 3 * QUARTER, 4 * QUARTER);
    cairo_close_path(cairo);
}

void setShading(cairo_t* cairo, const Rect& rect, Colour top, Colour bottom, double alpha) {
    cairo_pattern_t* shading = cairo_pattern_create_linear(0, rect.y, 0, rect.bottom());
    for (const auto& [offset, colour] : {std::pair{0, top}, std::pair{1, bottom}}) {
        const auto [red, green, blue] = channels(colour);
        cairo_pattern_add_color_stop_rgba(shading, offset, red, green, blue, alpha);
    }
    cairo_set_source(cairo, shading);
    cairo_pattern_destroy(shading);
}

} // namespace

Canvas& Canvas::fillRoundedRect(Rect rect, double radius, Colour colour, double alpha) {
    return shadeRoundedRect(rect, radius, colour, colour, alpha);
}

Canvas& Canvas::shadeRoundedRect(Rect rect, double radius, Colour top, Colour bottom, double alpha) {
    shapes_.push_back({rect, radius, 0, top, bottom, alpha});
    return *this;
}

Canvas& Canvas::strokeRoundedRect(Rect rect, double radius, double lineWidth, Colour colour, double alpha) {
    if (lineWidth > 0)
        shapes_.push_back({rect, radius, lineWidth, colour, colour, alpha});
    return *this;
}

Texture Canvas::texture(std::string name) const {
    auto paint = [shapes = shapes_](cairo_t* cairo) {
        for (const Shape& shape : shapes) {
            if (shape.rect.isEmpty())
                continue;
            traceRoundedRect(cairo, shape.rect, shape.radius);
            setShading(cairo, shape.rect, shape.top, shape.bottom, shape.alpha);
            cairo_set_line_width(cairo, shape.lineWidth);
            (shape.lineWidth > 0 ? cairo_stroke : cairo_fill)(cairo);
        }
    };
    return paintedTexture(size_, std::move(paint), std::move(name));
}

} // namespace tamblewick
