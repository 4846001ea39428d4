#pragma once

#include "engine/display/Texture.h"

#include <cairo.h>

#include <functional>

namespace tamblewick {

/// A texture that Cairo paints, in units, when it is first drawn.
Texture paintedTexture(Size size, std::function<void(cairo_t*)> paint, std::string name = {});

/// Makes a colour the one that Cairo paints with.
void setColour(cairo_t* cairo, Colour colour, double alpha = 1);

} // namespace tamblewick
