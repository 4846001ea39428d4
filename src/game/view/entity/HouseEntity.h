#pragma once

#include "game/view/entity/GameEntity.h"

namespace tamblewick {

/// The factory building, with smoke over its chimney. A tap opens the factory.
class HouseEntity : public GameEntity {
public:
    using GameEntity::GameEntity;

    void doTouchEvent(TouchPhase phase) override;

protected:
    void creatSurface() override;
};

} // namespace tamblewick
