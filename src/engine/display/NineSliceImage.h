#pragma once

#include "engine/display/Image.h"

namespace tamblewick {

/// An image whose borders keep their thickness while its middle stretches. Borders that do not fit shrink in
/// proportion. Without a slice, given here or by the texture, the whole picture stretches.
class NineSliceImage : public Image {
public:
    explicit NineSliceImage(Texture texture = {}, std::optional<Insets> slice = {})
        : Image(std::move(texture)), slice_(slice) {}

    void setBorderScale(double scale) { borderScale_ = scale; }

protected:
    void draw(Renderer& renderer) const override;

private:
    std::optional<Insets> slice_;
    double borderScale_ = 1;
};

} // namespace tamblewick
