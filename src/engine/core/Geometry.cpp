/*
 * Does the arithmetic of points, upright rectangles and affine matrices. Nothing here keeps state;
 * each method returns a new value.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamblewick {

double Point::distance(Point other) const {
    return std::hypot(x - other.x, y - other.y);
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give size 0, not a negative one: spans 0 to 10 and 20 to 30 give
    // left 20 and width max(0, 10 - 20) = 0.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle is not skipped: its origin still stretches the result.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::placing(Point position, Point scale, double degrees, Point pivot) {
    Matrix matrix{scale.x, 0, 0, scale.y};
    if (degrees != 0) {
        const double cosine = std::cos(degrees * std::numbers::pi / 180);
        const double sine = std::sin(degrees * std::numbers::pi / 180);
        matrix = {scale.x * cosine, scale.x * sine, -scale.y * sine, scale.y * cosine};
    }
    // The shift is still 0 here, so apply() only scales and turns the pivot. With position (100,
    // 50), scale 2 and pivot (10, 10) that gives (20, 20), so the shift becomes (80, 30).
    const Point offset = position - matrix.apply(pivot);
    matrix.tx = offset.x;
    matrix.ty = offset.y;
    return matrix;
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A side that points left or up moves the corner: mirrored by a = -1, a width of 10 gives
    // across.x = -10, so the left edge moves back by 10 and the width stays 10.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Division by zero would spread NaN or infinity through later sums.
    if (determinant == 0)
        return {0, 0, 0, 0, 1e9, 1e9};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace tamblewick
