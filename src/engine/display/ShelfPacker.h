#pragma once

#include "engine/display/Graphics.h"

#include <optional>

namespace tamblewick {

/// Hands out rectangles of a page, in rows of like height, and takes them back for reuse.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : width_(width), shelves_{{0, height, {}}} {}

    std::optional<PixelRect> take(int width, int height);
    void giveBack(const PixelRect& taken);

private:
    struct Shelf {
        int y;
        int height;
        /// From left to right.
        std::vector<PixelRect> taken;
    };

    std::optional<PixelRect> takeFrom(Shelf& shelf, int width, int height) const;

    int width_;
    /// From top to bottom, without gaps. No two empty ones are neighbours.
    std::vector<Shelf> shelves_;
};

} // namespace tamblewick
