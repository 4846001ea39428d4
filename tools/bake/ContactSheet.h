#pragma once

#include "bake/Sheet.h"

namespace tamblewick {

/// Every frame of the artworks, labelled and on grass, for an artist to look over.
Picture contactSheet(const std::vector<Artwork>& artworks);

} // namespace tamblewick
