/*
 * Collects textures with their placements and alphas, and passes them to the renderer in the order
 * they were added. Both forms of add() fill the same list, which the bounds are also worked out
 * from.
 */
#include "engine/display/QuadBatch.h"

#include "engine/display/Renderer.h"

namespace tamblewick {

void QuadBatch::add(const Texture& texture, Point position, double scale, double degrees, double alpha) {
    add(texture, Matrix::placing(position, {scale, scale}, degrees), alpha);
}

void QuadBatch::add(const Texture& texture, const Matrix& placement, double alpha) {
    entries_.push_back({texture, placement, alpha});
}

Rect QuadBatch::localBounds() const {
    // Starts without a rectangle, so that the origin is not drawn into the bounds of pictures that
    // lie elsewhere.
    std::optional<Rect> all;
    for (const Entry& entry : entries_) {
        const Rect bounds = entry.placement.apply(Rect{0, 0, entry.texture.width(), entry.texture.height()});
        all = all ? all->united(bounds) : bounds;
    }
    return all.value_or(Rect{});
}

void QuadBatch::draw(Renderer& renderer) const {
    for (const Entry& entry : entries_)
        renderer.drawPicture(entry.texture, entry.placement, entry.alpha);
}

} // namespace tamblewick
