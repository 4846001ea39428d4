#pragma once

#include "engine/ui/ListLayout.h"

#include <utility>

namespace tamblewick {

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
