#pragma once

#include "engine/core/Geometry.h"
#include "game/FarmFramework.h"

namespace tamblewick {

/// What tells one client program from the other.
struct Program {
    std::function<Size(const Settings&)> screenSize;
    std::function<std::unique_ptr<FarmFramework>(Runtime&, const Settings&)> createEntry;

    /// Plays the game in a real window until it exits, and gives the exit status. What stops it gets one message.
    int run() const;
};

} // namespace tamblewick
