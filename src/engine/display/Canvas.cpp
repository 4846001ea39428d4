/*
 * Records rounded rectangles and paints them with cairo once a texture is asked for. Shapes are
 * painted in the order they were added, so later ones lie on top.
 */
#include "engine/display/Canvas.h"

#include "engine/display/Painting.h"

#include <algorithm>
#include <numbers>

namespace tamblewick {

namespace {

void traceRoundedRect(cairo_t* cairo, const Rect& rect, double radius) {
    constexpr double QUARTER = std::numbers::pi / 2;
    // At most half the shorter side: 300 on a rectangle of 700 by 392 becomes 196. Beyond that the
    // corner arcs would cross.
    radius = std::clamp(radius, 0.0, std::min(rect.width, rect.height) / 2);
    const Rect centres = rect.inflated(-radius);
    cairo_new_path(cairo);
    // Cairo joins each arc to the previous one with a straight line, which draws the sides. The
    // order therefore matters: clockwise from the lower right corner.
    cairo_arc(cairo, centres.right(), centres.bottom(), radius, 0, QUARTER);
    cairo_arc(cairo, centres.x, centres.bottom(), radius, QUARTER, 2 * QUARTER);
    cairo_arc(cairo, centres.x, centres.y, radius, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cairo, centres.right(), centres.y, radius, 3 * QUARTER, 4 * QUARTER);
    cairo_close_path(cairo);
}

} // namespace

Canvas& Canvas::fillRoundedRect(Rect rect, double radius, Colour colour, double alpha) {
    // A line width of 0 marks a filled shape.
    shapes_.push_back({rect, radius, 0, colour, alpha});
    return *this;
}

Canvas& Canvas::strokeRoundedRect(Rect rect, double radius, double lineWidth, Colour colour, double alpha) {
    // Widths of zero or less are dropped here, as they would otherwise be painted as fills.
    if (lineWidth > 0)
        shapes_.push_back({rect, radius, lineWidth, colour, alpha});
    return *this;
}

Texture Canvas::texture(std::string name) const {
    // The painter takes its own copy of the shapes, so it depends neither on the canvas staying
    // alive nor on shapes added later.
    auto paint = [shapes = shapes_](cairo_t* cairo) {
        for (const Shape& shape : shapes) {
            if (shape.rect.isEmpty())
                continue;
            traceRoundedRect(cairo, shape.rect, shape.radius);
            setColour(cairo, shape.colour, shape.alpha);
            cairo_set_line_width(cairo, shape.lineWidth);
            (shape.lineWidth > 0 ? cairo_stroke : cairo_fill)(cairo);
        }
    };
    return paintedTexture(size_, std::move(paint), std::move(name));
}

} // namespace tamblewick
