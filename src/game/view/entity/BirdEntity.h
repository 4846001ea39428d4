#pragma once

#include "game/view/entity/WildEntity.h"

namespace tamblewick {

/// A bird, which swoops in from one side, pecks about on a tile and flies off to the other.
class BirdEntity : public WildEntity {
public:
    BirdEntity() : WildEntity("60002", 200, 0.5) {}

    void play() override;

protected:
    void creatSurface() override { showFrames("BirdFly"); }

private:
    void land();
    void flyAway();

    bool fromLeft_ = false;
};

} // namespace tamblewick
