#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

#include <vector>

namespace tamblewick {

/// Many pictures as one object. Clearing and refilling it allocates nothing.
class QuadBatch : public DisplayObject {
public:
    void clear() { entries_.clear(); }
    /// The picture's top left corner lies at `position`; it is scaled and turned about that corner.
    void add(const Texture& texture, Point position, double scale = 1, double degrees = 0, double alpha = 1);
    void add(const Texture& texture, const Matrix& placement, double alpha = 1);
    std::size_t count() const { return entries_.size(); }

    Rect localBounds() const override;

protected:
    void draw(Renderer& renderer) const override;

private:
    struct Entry {
        Texture texture;
        Matrix placement;
        double alpha;
    };

    std::vector<Entry> entries_;
};

} // namespace tamblewick
