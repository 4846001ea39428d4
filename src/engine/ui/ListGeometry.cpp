/*
 * Computes where the items of a scrolling list lie, which of them are in view and how far the list
 * can scroll. Items fill lanes across the axis and lines along it, and the constructor derives
 * these counts and lengths once for a given view and item count. `lineStart` is the common base of
 * placing, finding and revealing items, and is where snapping to pages changes the positions.
 */
#include "engine/ui/ListGeometry.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

int dividedUp(int count, int group) {
    return (count + group - 1) / group;
}

} // namespace

ListGeometry::ListGeometry(const ListLayout& layout, Size view, int count)
    : orientation_{layout.axis}, view_(view), gap_(layout.gap), snaps_(layout.snaps), count_(count) {
    const double length = orientation_.along(layout.item);
    const double breadth = orientation_.across(layout.item);
    // A given lane count wins; otherwise as many lanes as fit the item's breadth, or one when it
    // has none.
    lanes_ = layout.lanes > 0 ? layout.lanes : breadth > 0 ? fitting(orientation_.across(view), breadth) : 1;
    const double laneBreadth = (orientation_.across(view) + gap_) / lanes_ - gap_;
    // The lower limits of 1 keep later divisions by lengths and pages away from zero when the view
    // is still empty.
    itemLength_ = std::max(1.0, length > 0 ? length : orientation_.along(view));
    itemBreadth_ = std::max(1.0, breadth > 0 ? std::min(breadth, laneBreadth) : laneBreadth);
    lines_ = dividedUp(count, lanes_);
    linesPerPage_ = fitting(orientation_.along(view), itemLength_);
    pageLength_ = std::max(1.0, orientation_.along(view) + gap_);
}

Size ListGeometry::naturalSize() const {
    return orientation_.make<Size>(std::min(orientation_.along(view_), span(lines_, itemLength_)),
                                   std::min(orientation_.across(view_), span(lanes_, itemBreadth_)));
}

Rect ListGeometry::slot(int index) const {
    const double margin = (orientation_.across(view_) - span(lanes_, itemBreadth_)) / 2;
    const auto corner =
        orientation_.make<Point>(lineStart(index / lanes_), margin + (index % lanes_) * (itemBreadth_ + gap_));
    const auto size = orientation_.make<Size>(itemLength_, itemBreadth_);
    return {corner.x, corner.y, size.width, size.height};
}

std::pair<int, int> ListGeometry::visibleRange(double offset) const {
    // Finds the first item of the first line that starts at or after `start`. Halving relies on
    // line starts that rise with the line number.
    const auto firstItemFrom = [&](double start) {
        // By halving, since this runs in every frame of a scroll and a list may be long.
        int first = 0;
        for (int end = lines_; first < end;) {
            if (const int middle = first + (end - first) / 2; lineStart(middle) < start)
                first = middle + 1;
            else
                end = middle;
        }
        return std::min(count_, first * lanes_);
    };
    // The range is half open, from the first visible item to the one after the last. The slack
    // leaves out lines that merely touch an edge of the view.
    return {firstItemFrom(offset - itemLength_ + ROUNDING_SLACK),
            firstItemFrom(offset + orientation_.along(view_) - ROUNDING_SLACK)};
}

double ListGeometry::maxOffset() const {
    if (snaps_)
        return (pageCount() - 1) * pageLength_;
    const double beyond = span(lines_, itemLength_) - orientation_.along(view_);
    return beyond > ROUNDING_SLACK ? beyond : 0;
}

int ListGeometry::pageCount() const {
    return std::max(1, dividedUp(lines_, linesPerPage_));
}

int ListGeometry::nearestPage(double offset) const {
    return std::clamp(static_cast<int>(std::lround(offset / pageLength_)), 0, pageCount() - 1);
}

double ListGeometry::pageOffset(int page) const {
    return std::clamp(page * pageLength_, 0.0, maxOffset());
}

double ListGeometry::offsetShowing(int index, double offset) const {
    const int line = std::clamp(index, 0, std::max(0, count_ - 1)) / lanes_;
    if (snaps_)
        return pageOffset(line / linesPerPage_);
    const double start = lineStart(line);
    return std::min({std::max(offset, start + itemLength_ - orientation_.along(view_)), start, maxOffset()});
}

double ListGeometry::lineStart(int line) const {
    if (!snaps_)
        return line * (itemLength_ + gap_);
    // A page's items are centred on it. A sideways list of one page centres those that it has.
    const int shown = orientation_.isHorizontal() ? std::min(lines_, linesPerPage_) : linesPerPage_;
    const double margin = std::max(0.0, orientation_.along(view_) - span(shown, itemLength_)) / 2;
    const int page = line / linesPerPage_;
    return page * pageLength_ + margin + (line % linesPerPage_) * (itemLength_ + gap_);
}

double ListGeometry::span(int items, double length) const {
    return items > 0 ? items * (length + gap_) - gap_ : 0;
}

int ListGeometry::fitting(double room, double length) const {
    // Adding one gap to the room makes up for the last item, which has none after it: a room of
    // 100 holds three items of 28 with gaps of 8, as 108 / 36 is 3.
    return std::max(1, static_cast<int>((room + gap_ + ROUNDING_SLACK) / (length + gap_)));
}

} // namespace tamblewick
