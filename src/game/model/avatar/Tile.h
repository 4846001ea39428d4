#pragma once

#include <memory>

namespace tamblewick {

class GameEntity;

/// One cell of the farm's grid. x grows towards the lower right, y towards the lower left.
struct Tile {
    int x = 0;
    int y = 0;
    /// The view that stands on it. Views claim and free their tiles themselves.
    std::weak_ptr<GameEntity> owner;
};

} // namespace tamblewick
