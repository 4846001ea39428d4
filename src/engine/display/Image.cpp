/*
 * Sizes, hit-tests and draws one texture as a rectangle from the local origin.
 */
#include "engine/display/Image.h"

#include "engine/display/Renderer.h"

#include <algorithm>

namespace tamblewick {

// A 200 by 100 texture in a 100 by 100 box takes the smaller factor, 0.5, and becomes 100 by 50.
// An empty texture leaves the size as it was.
void Image::fitInto(Size box) {
    const Size own = texture_.size();
    if (own.width > 0 && own.height > 0)
        size_ = own * std::min(box.width / own.width, box.height / own.height);
}

Rect Image::localBounds() const {
    const Size shown = size();
    return {0, 0, shown.width, shown.height};
}

DisplayObject* Image::pick(Point local, bool forTouch) {
    if (!DisplayObject::pick(local, forTouch))
        return nullptr;
    // Undoes the stretching, because the painted area is in the texture's own units.
    const Point inTexture{local.x * texture_.width() / size().width, local.y * texture_.height() / size().height};
    return forTouch || texture_.paintedArea().contains(inTexture) ? this : nullptr;
}

void Image::draw(Renderer& renderer) const {
    // Names the class so that a subclass with other bounds does not stretch the picture.
    renderer.drawPicture(texture_, Image::localBounds(), colour_);
}

} // namespace tamblewick
