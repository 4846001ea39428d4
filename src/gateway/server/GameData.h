#pragma once

#include "game/model/gameSpec/SpecController.h"

namespace tamblewick {

/// The items of the `game.xml` in the assets beside the running program. Throws a `FileError` when it cannot be read.
SpecController loadGameData();

} // namespace tamblewick
