#pragma once

#include "engine/ui/Widget.h"

namespace tamblewick {

class GameEntity;

/// The popup for a tapped farm object: one action tile, or the seed list. Its origin is the middle of its bottom edge.
class FarmToolUI : public Widget {
public:
    FarmToolUI();

    void show(const std::string& type, GameEntity* entity);
};

} // namespace tamblewick
