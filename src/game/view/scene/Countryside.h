#pragma once

#include "engine/core/Geometry.h"

namespace tamblewick {

class Map;
class QuadBatch;

/// Fills the scene outside the fence: a meadow with a pond, which gives way to thickets and, further out, to groves. It
/// is the same at every load of a farm of that size, and takes nothing from the game's luck.
void addCountryside(QuadBatch& batch, const Map& map, Size scene);

} // namespace tamblewick
