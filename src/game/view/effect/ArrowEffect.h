#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace tamblewick {

/// The tutorial's pointer: an arrow that points left until it is turned.
class ArrowEffect : public Sprite {
public:
    ArrowEffect();

    /// Turns the arrow clockwise about its top left corner.
    void setRot(double degrees) { arrow_->setRotation(degrees); }

private:
    std::shared_ptr<Image> arrow_;
};

} // namespace tamblewick
