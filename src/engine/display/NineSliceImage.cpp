#include "engine/display/NineSliceImage.h"

#include "engine/display/Renderer.h"

#include <algorithm>

namespace tamblewick {

void NineSliceImage::draw(Renderer& renderer) const {
    const std::optional<Insets> slice = slice_ ? slice_ : texture().slice();
    if (!slice)
        return Image::draw(renderer);
    const Size source = texture().size();
    const Size target = size();

    // One factor for both directions keeps round corners round.
    double scale = borderScale_;
    if (const double across = slice->left + slice->right; across > 0)
        scale = std::min(scale, target.width / across);
    if (const double down = slice->top + slice->bottom; down > 0)
        scale = std::min(scale, target.height / down);

    using Edges = std::array<double, 4>;
    const auto edges = [](double first, double last, double length) { return Edges{0, first, length - last, length}; };
    const auto cell = [](const Edges& x, const Edges& y, int column, int row) {
        return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
    };
    const Edges sourceX = edges(slice->left, slice->right, source.width);
    const Edges sourceY = edges(slice->top, slice->bottom, source.height);
    const Edges targetX = edges(slice->left * scale, slice->right * scale, target.width);
    const Edges targetY = edges(slice->top * scale, slice->bottom * scale, target.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect part = cell(sourceX, sourceY, column, row);
            // Borders that meet leave no middle: the line where they meet is stretched.
            if (column == 1)
                part.width = std::max(part.width, 0.01);
            if (row == 1)
                part.height = std::max(part.height, 0.01);
            renderer.drawPart(texture(), part, cell(targetX, targetY, column, row), colour());
        }
}

} // namespace tamblewick
