#pragma once

#include "game/view/entity/WildEntity.h"

namespace tamblewick {

/// A bee, which calls on three well-grown crops and leaves.
class BeaEntity : public WildEntity {
public:
    BeaEntity() : WildEntity("60001", 50, 0.3) {}

    void play() override;

private:
    void visitNextCrop();

    int flights_ = 0;
};

} // namespace tamblewick
