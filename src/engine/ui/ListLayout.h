#pragma once

#include "engine/ui/Layout.h"

#include <utility>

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

/// Where the items of a list lie in a view of a given size. Offsets run along the list's axis from its start.
class ListGeometry {
public:
    ListGeometry() = default;
    /// The layout's item height must have been measured.
    ListGeometry(const ListLayout& layout, Size view, int count);

    /// The size that shows every item, as far as the view allows.
    Size naturalSize() const;
    Rect slot(int index) const;
    /// The first index in view and the one after the last.
    std::pair<int, int> visibleRange(double offset) const;
    double maxOffset() const;

    int pageCount() const;
    int nearestPage(double offset) const;
    double pageOffset(int page) const;
    /// The offset nearest to the present one at which the item is in view.
    double offsetShowing(int index, double offset) const;

private:
    double lineStart(int line) const;
    double span(int items, double length) const;
    int fitting(double room, double length) const;

    Orientation orientation_{Axis::Vertical};
    Size view_{0, 0};
    double gap_ = 0;
    bool snaps_ = false;
    int count_ = 0;
    double itemLength_ = 1;
    double itemBreadth_ = 1;
    int lanes_ = 1;
    int lines_ = 0;
    int linesPerPage_ = 1;
    double pageLength_ = 1;
};

} // namespace tamblewick
