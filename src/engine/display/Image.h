#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace tamblewick {

/// A texture, at its own size unless it is given another.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : texture_(std::move(texture)) {}

    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { texture_ = std::move(texture); }

    Size size() const { return size_.value_or(texture_.size()); }
    /// Stretches the picture, and any later one, without changing the object's scale.
    void setSize(Size size) { size_ = size; }
    /// The largest size of the texture's own proportions that fits into the box.
    void fitInto(Size box);

    /// Multiplies the picture's colours.
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }

    Rect localBounds() const override;

protected:
    void draw(Renderer& renderer) const override;
    DisplayObject* pick(Point local, bool forTouch) override;

private:
    Texture texture_;
    std::optional<Size> size_;
    Colour colour_ = 0xFFFFFF;
};

} // namespace tamblewick
