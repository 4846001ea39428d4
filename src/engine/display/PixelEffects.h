#pragma once

#include "engine/display/Graphics.h"

namespace tamblewick {

/// The same lightness without the hue.
Rgba greyed(Rgba colour);

/// Gives each transparent pixel the colour of a visible one near it, so that smoothing draws no dark fringe.
void bleed(Pixels& pixels);

/// The picture, `margin` from the top left of a larger one that repeats its edges.
Pixels extruded(const Pixels& pixels, int margin, int width, int height);

/// The next mipmap of a picture whose sides are even, given row by row.
Pixels halved(const Rgba* pixels, int width, int height);

/// A white, blurred silhouette. The source is shrunk to leave `margin` pixels free all round for the blur.
Pixels haloOf(const Pixels& source, int margin, int width, int height);

} // namespace tamblewick
