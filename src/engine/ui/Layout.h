#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace tamblewick {

/// More room than anything needs.
inline constexpr double UNBOUNDED = 1e6;
/// Lengths that differ by less than this count as equal.
inline constexpr double ROUNDING_SLACK = 0.01;

enum class Align { Start, Centre, End, Fill };

enum class Axis { Horizontal, Vertical };

/// Reads sizes and points along and across an axis, so that rows and columns share their code.
struct Orientation {
    Axis axis;

    bool isHorizontal() const { return axis == Axis::Horizontal; }
    double along(Size size) const { return isHorizontal() ? size.width : size.height; }
    double across(Size size) const { return isHorizontal() ? size.height : size.width; }
    double along(Point point) const { return isHorizontal() ? point.x : point.y; }
    double across(Point point) const { return isHorizontal() ? point.y : point.x; }

    /// A `Size` or a `Point` from its two components.
    template <class Pair>
    Pair make(double along, double across) const {
        return isHorizontal() ? Pair{along, across} : Pair{across, along};
    }

    /// A stretch of an area that spans its whole breadth.
    Rect band(const Rect& area, double start, double length) const {
        return isHorizontal() ? Rect{area.x + start, area.y, length, area.height}
                              : Rect{area.x, area.y + start, area.width, length};
    }
};

/// What a widget asks of the layout. It is usually written through the modifiers of `Ui`.
struct Layout {
    std::optional<double> width;
    std::optional<double> height;
    Size minSize{0, 0};
    Size maxSize{UNBOUNDED, UNBOUNDED};
    /// Its share of the spare length of its row or column.
    double grow = 0;
    /// Its place in the room that it is given; the parent's `alignItems` when absent.
    std::optional<Align> alignX;
    std::optional<Align> alignY;
    Point offset{0, 0};
    /// Lies over its parent's whole box, padding included, and takes no room in it.
    bool floating = false;

    Insets padding;
    double gap = 0;
    /// Where its children stand: across a row or column, or both ways in a stack or a grid's cell.
    Align alignItems = Align::Centre;
    /// Where its children stand along a row or column that they do not fill.
    Align justify = Align::Centre;
};

/// How much of the spare room lies before something that is aligned so.
constexpr double leadingShare(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5;
}

} // namespace tamblewick
