#pragma once

#include "engine/ui/Ui.h"

namespace tamblewick {

/// A tab and a page for every kind of pet, kept in step. The tabs run along the top, or down the left edge.
Ui<> petCatalogue(Axis tabAxis);

} // namespace tamblewick
