#pragma once

#include "engine/display/DisplayObject.h"

namespace tamblewick {

/// A rectangle of one colour. At no opacity it still takes touches.
class Quad : public DisplayObject {
public:
    Quad(Size size, Colour colour) : size_(size), colour_(colour) {}

    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }

protected:
    void draw(Renderer& renderer) const override;

private:
    Size size_;
    Colour colour_;
};

} // namespace tamblewick
