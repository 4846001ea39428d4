#pragma once

#include "engine/display/Texture.h"

#include <cairo.h>

#include <array>
#include <functional>

namespace tamblewick {

/// A texture that Cairo paints, in units, when it is first drawn.
Texture paintedTexture(Size size, std::function<void(cairo_t*)> paint, std::string name = {});

/// The red, green and blue of a colour, from 0 to 1.
std::array<double, 3> channels(Colour colour);

} // namespace tamblewick
