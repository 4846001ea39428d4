#pragma once

#include "engine/display/Sprite.h"

namespace tamblewick {

/// What lies under every farm: grass, a mown lawn over the grid, the fence round it and the countryside beyond.
class FarmGround : public Sprite {
public:
    /// The grid must have been laid out for this scene.
    explicit FarmGround(Size sceneSize);
};

} // namespace tamblewick
