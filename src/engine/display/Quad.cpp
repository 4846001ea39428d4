/*
 * Fills its own bounds with one plain colour through the renderer.
 */
#include "engine/display/Quad.h"

#include "engine/display/Renderer.h"

namespace tamblewick {

void Quad::draw(Renderer& renderer) const {
    renderer.fill(localBounds(), colour_);
}

} // namespace tamblewick
