/*
 * Lays out widgets in rows, columns and grids. A container measures its children to report its
 * size, then measures them again for the area it gets and places them there; no sizes are kept
 * between the two passes. `Line` lets long children give way, lengthens the growing ones and
 * scales down what still does not fit. `Grid` collects the largest sizes per column and row and
 * adjusts these tracks to the area.
 */
#include "engine/ui/Containers.h"

#include <algorithm>
#include <numeric>

namespace tamblewick {
namespace {

double sum(const std::vector<double>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0);
}

/// Lengthens the growing children until all take up the total: in proportion to their shares, but none below its own
/// length.
void shareOut(const Widgets& children, std::vector<double>& lengths, double total) {
    std::vector<std::size_t> growing;
    double shares = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->layout().grow > 0) {
            growing.push_back(i);
            shares += children[i]->layout().grow;
        } else {
            total -= lengths[i];
        }
    }
    // The child that is longest for its share goes first, since it may keep more than its part and
    // leave less for the rest. With a total of 100, equal shares and lengths 70 and 10, the first
    // keeps 70 and the second gets 30. In the other order they would get 50 and 70, which is too
    // much.
    std::ranges::sort(growing, std::greater(), [&](std::size_t i) { return lengths[i] / children[i]->layout().grow; });
    for (const std::size_t i : growing) {
        const double share = children[i]->layout().grow;
        lengths[i] = std::max(lengths[i], total * share / shares);
        total -= lengths[i];
        shares -= share;
    }
}

} // namespace

Line::Line(Axis axis, const Widgets& content) : Widget(content), orientation_{axis} {
    editLayout().gap = DEFAULT_GAP;
}

Size Line::measureContent(Size room) {
    const Widgets children = flow();
    double along = gaps(children);
    double across = 0;
    for (const Size size : measureChildren(children, room)) {
        along += orientation_.along(size);
        across = std::max(across, orientation_.across(size));
    }
    return orientation_.make<Size>(along, across);
}

void Line::arrangeContent(const Rect& area) {
    const Widgets children = flow();
    const Size room{area.width, area.height};
    std::vector<double> lengths;
    for (const Size size : measureChildren(children, room))
        lengths.push_back(orientation_.along(size));
    shareOut(children, lengths, orientation_.along(room) - gaps(children));

    const double needed = sum(lengths) + gaps(children);
    // Lengths and gaps shrink by the same factor: 200 needed in a room of 100 gives 0.5. The line
    // then fills its room, so `justify` has nothing left to distribute.
    const double squeeze = needed > orientation_.along(room) ? orientation_.along(room) / needed : 1;
    double start = (orientation_.along(room) - needed * squeeze) * leadingShare(layout().justify);
    const Align items = layout().alignItems;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Along the line a child fills the band computed for it; `alignItems` acts only across the
        // line.
        children[i]->placeIn(orientation_.band(area, start, lengths[i] * squeeze),
                             orientation_.isHorizontal() ? Align::Fill : items,
                             orientation_.isHorizontal() ? items : Align::Fill);
        start += (lengths[i] + layout().gap) * squeeze;
    }
}

std::vector<Size> Line::measureChildren(const Widgets& children, Size room) const {
    std::vector<Size> sizes;
    double spare = orientation_.along(room) - gaps(children);
    for (const auto& child : children) {
        sizes.push_back(child->measure(room));
        spare -= orientation_.along(sizes.back());
    }
    if (spare >= 0)
        return sizes;

    // In a column with growing children only those give way, so that the others keep their
    // measured heights. In a row each child without a fixed width may yield.
    const bool onlyGrowing = !orientation_.isHorizontal() &&
                             std::ranges::any_of(children, [](const auto& child) { return child->layout().grow > 0; });
    std::vector<std::size_t> yielding;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Layout& wish = children[i]->layout();
        if (!(orientation_.isHorizontal() ? wish.width : wish.height) && (!onlyGrowing || wish.grow > 0)) {
            yielding.push_back(i);
            // Returns the yielding children's own lengths to the balance, which makes `spare` the
            // length that they have to share.
            spare += orientation_.along(sizes[i]);
        }
    }
    // The shortest come first, so that what they leave unused goes to the longer ones. Lengths 10,
    // 50 and 60 in a room of 90 without gaps start from a share of 30: the first keeps 10, and the
    // other two are measured anew at 40 each.
    std::ranges::sort(yielding, {}, [&](std::size_t i) { return orientation_.along(sizes[i]); });
    auto left = static_cast<double>(yielding.size());
    for (const std::size_t i : yielding) {
        const double share = std::max(0.0, spare / left--);
        if (orientation_.along(sizes[i]) > share)
            sizes[i] = children[i]->measure(orientation_.make<Size>(share, orientation_.across(room)));
        // Subtracts the size actually measured, since a child may not come out at exactly its
        // share.
        spare -= orientation_.along(sizes[i]);
    }
    return sizes;
}

double Line::gaps(const Widgets& children) const {
    return children.empty() ? 0 : layout().gap * static_cast<double>(children.size() - 1);
}

// At least one column, because the count is used as a divisor.
Grid::Grid(int columns, const Widgets& content) : Widget(content), columns_(std::max(columns, 1)) {
    editLayout().gap = DEFAULT_GAP;
}

Size Grid::measureContent(Size room) {
    const Tracks tracks = measureTracks(flow(), room);
    return {extent(tracks.widths), extent(tracks.heights)};
}

void Grid::arrangeContent(const Rect& area) {
    const Widgets children = flow();
    if (children.empty())
        return;
    Tracks tracks = measureTracks(children, {area.width, area.height});
    const auto stretch = [&](std::vector<double>& lengths, double spare) {
        for (double& length : lengths)
            length += spare / static_cast<double>(lengths.size());
    };
    stretch(tracks.widths, area.width - extent(tracks.widths));
    // Columns take up spare width and also shrink when too wide, but rows only shrink. Spare
    // height stays outside the rows, where `justify` places it.
    stretch(tracks.heights, std::min(0.0, area.height - extent(tracks.heights)));
    Point corner{area.x, area.y + (area.height - extent(tracks.heights)) * leadingShare(layout().justify)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect cell{corner.x, corner.y, tracks.widths[i % columns_], tracks.heights[i / columns_]};
        children[i]->placeIn(cell, layout().alignItems, layout().alignItems);
        const bool endsRow = (i + 1) % columns_ == 0;
        corner = endsRow ? Point{area.x, cell.bottom() + layout().gap} : Point{cell.right() + layout().gap, cell.y};
    }
}

Grid::Tracks Grid::measureTracks(const Widgets& children, Size room) const {
    const auto within = [&](Size cell) {
        // Fewer children than columns make only as many columns as there are children, while the
        // row count is rounded up: five children in three columns make two rows.
        Tracks tracks{std::vector(std::min(columns_, children.size()), 0.0),
                      std::vector((children.size() + columns_ - 1) / columns_, 0.0)};
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Size size = children[i]->measure(cell);
            tracks.widths[i % columns_] = std::max(tracks.widths[i % columns_], size.width);
            tracks.heights[i / columns_] = std::max(tracks.heights[i / columns_], size.height);
        }
        return tracks;
    };
    Tracks natural = within(room);
    if (extent(natural.widths) <= room.width)
        return natural;
    // The gaps are taken out before dividing: a width of 312 with four columns and a gap of 8
    // gives 320 / 4 - 8 = 72 each. Measuring again at that width lets the children adapt, for
    // instance by wrapping, and so updates the row heights too.
    const double equalWidth = (room.width + layout().gap) / static_cast<double>(natural.widths.size()) - layout().gap;
    return within({std::max(0.0, equalWidth), room.height});
}

double Grid::extent(const std::vector<double>& tracks) const {
    return tracks.empty() ? 0 : sum(tracks) + layout().gap * static_cast<double>(tracks.size() - 1);
}

Ui<> row(const Widgets& content) {
    return make<Line>(Axis::Horizontal, content);
}

Ui<> column(const Widgets& content) {
    return make<Line>(Axis::Vertical, content);
}

Ui<> grid(int columns, const Widgets& content) {
    return make<Grid>(columns, content);
}

Ui<> stack(const Widgets& content) {
    return make<Widget>(content);
}

// An empty stack has nothing to show; its `grow` share is what claims the spare length in
// `shareOut`.
Ui<> spacer() {
    return stack().grow();
}

WidgetPtr when(bool condition, WidgetPtr widget) {
    return condition ? std::move(widget) : nullptr;
}

} // namespace tamblewick
