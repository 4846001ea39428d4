#pragma once

#include "engine/display/Texture.h"

#include <vector>

namespace tamblewick {

/// Draws shapes into a transparent bitmap, the later over the earlier.
class Canvas {
public:
    explicit Canvas(Size size) : size_(size) {}

    Canvas& fillRoundedRect(Rect rect, double radius, Colour colour, double alpha = 1);
    /// The line is centred on the rectangle's edge.
    Canvas& strokeRoundedRect(Rect rect, double radius, double lineWidth, Colour colour, double alpha = 1);

    /// What has been drawn so far.
    Texture texture(std::string name = {}) const;

private:
    struct Shape {
        Rect rect;
        double radius;
        double lineWidth; // 0 fills
        Colour colour;
        double alpha;
    };

    Size size_;
    std::vector<Shape> shapes_;
};

} // namespace tamblewick
