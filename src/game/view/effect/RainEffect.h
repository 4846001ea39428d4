#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace tamblewick {

/// One drop of a shower.
struct RainData : Image {
    using Image::Image;

    /// Where it stops falling.
    double targetPointY = 0;
};

/// A shower of ten frames over the point at which it stands. Then it removes itself.
class RainEffect : public Sprite {
public:
    RainEffect();

    Signal<> complete;

private:
    void enterFrame() override;

    Texture dropTexture_;
    std::vector<std::shared_ptr<RainData>> drops_;
};

} // namespace tamblewick
