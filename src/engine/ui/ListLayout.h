#pragma once

#include "engine/ui/Layout.h"

namespace tamblewick {

/// How a list lays out its items, which all have one size. Start from one of the named forms:
/// `ListLayout::tiles(100, 120).paged()`.
struct ListLayout {
    /// An item's side that is as long as the list allows.
    static constexpr double FILL = 0;
    /// An item's height that is measured from the first item's content.
    static constexpr double MEASURED = -1;
    /// As many items abreast as fit.
    static constexpr int AS_FIT = 0;

    /// The direction in which the list scrolls.
    Axis axis = Axis::Vertical;
    Size item{FILL, MEASURED};
    /// The number of items abreast.
    int lanes = 1;
    double gap = 8;
    /// A page holds the whole items that fit, and the list comes to rest on a page.
    bool snaps = false;

    /// Rows of the list's width, scrolling vertically.
    static ListLayout rows(double height = MEASURED) { return {Axis::Vertical, {FILL, height}}; }
    /// One row of tiles, scrolling sideways.
    static ListLayout strip(double width, double height = FILL) { return {Axis::Horizontal, {width, height}}; }
    /// Rows of tiles, scrolling vertically.
    static ListLayout tiles(double width, double height, int columns = AS_FIT) {
        return {Axis::Vertical, {width, height}, columns};
    }
    /// One item at a time, as large as the list, paged sideways.
    static ListLayout pages() { return strip(FILL).paged(); }

    ListLayout paged() const { return {axis, item, lanes, gap, true}; }
    ListLayout spaced(double between) const { return {axis, item, lanes, between, snaps}; }
};

} // namespace tamblewick
