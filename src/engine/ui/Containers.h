#pragma once

#include "engine/ui/Ui.h"

namespace tamblewick {

/// Children one after the other. When they are too long together the longest give way first, and what cannot give way
/// is scaled down.
class Line : public Widget {
public:
    Line(Axis axis, const Widgets& content);

protected:
    Size measureContent(Size room) override;
    void arrangeContent(const Rect& area) override;

private:
    std::vector<Size> measureChildren(const Widgets& children, Size room) const;
    double gaps(const Widgets& children) const;

    Orientation orientation_;
};

/// Children in rows of a fixed count. A column is as wide as its widest child and a row as high as its highest; spare
/// width is shared between the columns.
class Grid : public Widget {
public:
    Grid(int columns, const Widgets& content);

protected:
    Size measureContent(Size room) override;
    void arrangeContent(const Rect& area) override;

private:
    struct Tracks {
        std::vector<double> widths;
        std::vector<double> heights;
    };

    Tracks measureTracks(const Widgets& children, Size room) const;
    double extent(const std::vector<double>& tracks) const;

    std::size_t columns_;
};

/// The gap of a row, column or grid that names none.
inline constexpr double DEFAULT_GAP = 8;

Ui<> row(const Widgets& content = {});
Ui<> column(const Widgets& content = {});
Ui<> grid(int columns, const Widgets& content = {});
/// Children on top of each other, the first at the back.
Ui<> stack(const Widgets& content = {});
/// Empty room that pushes its neighbours in a row or column apart.
Ui<> spacer();

/// The widget, or nothing when the condition does not hold.
WidgetPtr when(bool condition, WidgetPtr widget);

/// One widget for each item of a range.
template <class Range, class Build>
Widgets each(const Range& items, Build build) {
    Widgets widgets;
    for (const auto& item : items)
        widgets.push_back(build(item));
    return widgets;
}

} // namespace tamblewick
