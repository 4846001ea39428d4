/*
 * Draws a texture as a grid of three by three cells, each stretched on its own. A slice given to
 * the image wins over the texture's, and with neither the base class draws the picture whole. For
 * both directions draw() works out four cut positions in the source and four in the target, then
 * pairs the cells of equal row and column.
 */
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
    // Borders of 20 and 20 in a target 30 wide give 30 / 40 = 0.75, so they take 15 each and just
    // meet. Borders that add up to zero are skipped, as they would divide by zero.
    if (const double across = slice->left + slice->right; across > 0)
        scale = std::min(scale, target.width / across);
    if (const double down = slice->top + slice->bottom; down > 0)
        scale = std::min(scale, target.height / down);

    using Edges = std::array<double, 4>;
    const auto edges = [](double first, double last, double length) { return Edges{0, first, length - last, length}; };
    const auto cell = [](const Edges& x, const Edges& y, int column, int row) {
        return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
    };
    // Borders that meet give up a strip, so that there is a middle to stretch.
    const auto sourceEdges = [&](double first, double last, double length) {
        // With borders of 5 and 5 in a length of 10 the strip is 0.5, so the cuts lie at 0, 4.5,
        // 5.5 and 10 and the middle is 1 wide.
        const double strip = std::max(0.0, first + last + 1 - length) / 2;
        return edges(first - strip, last - strip, length);
    };
    const Edges sourceX = sourceEdges(slice->left, slice->right, source.width);
    const Edges sourceY = sourceEdges(slice->top, slice->bottom, source.height);
    const Edges targetX = edges(slice->left * scale, slice->right * scale, target.width);
    const Edges targetY = edges(slice->top * scale, slice->bottom * scale, target.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            renderer.drawPart(texture(), cell(sourceX, sourceY, column, row), cell(targetX, targetY, column, row),
                              colour());
        }
}

} // namespace tamblewick
