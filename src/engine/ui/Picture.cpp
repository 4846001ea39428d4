/*
 * Shows one display object, fitted into its area with its proportions kept, and replaces it whole
 * when the texture changes.
 */
#include "engine/ui/Picture.h"

#include "engine/display/Image.h"

#include <algorithm>

namespace tamblewick {

Picture::Picture(const Texture& texture) {
    setTexture(texture);
}

Picture::Picture(std::shared_ptr<DisplayObject> object) {
    setObject(std::move(object));
}

void Picture::setTexture(const Texture& texture) {
    setObject(std::make_shared<Image>(texture));
}

void Picture::setObject(std::shared_ptr<DisplayObject> object) {
    if (object_)
        removeChild(*object_);
    object_ = std::move(object);
    // The object goes above the background, if there is one.
    addChildAt(object_, background() ? 1 : 0);
}

void Picture::setMirrored(bool mirrored) {
    mirrored_ = mirrored;
    requestLayout();
}

Size Picture::measureContent(Size room) {
    const double scale = scaleInto(room);
    // Only a fixed width or height lets the picture ask for more than its own size.
    return object_->localBounds().size() * (layout().width || layout().height ? scale : std::min(scale, 1.0));
}

void Picture::arrangeContent(const Rect& area) {
    const double scale = scaleInto(area.size());
    // With the pivot at the centre, the negative scale mirrors the object in place.
    object_->setPivot(object_->localBounds().centre());
    object_->setPosition(area.centre());
    object_->setScale(mirrored_ ? -scale : scale, scale);
}

double Picture::scaleInto(Size room) const {
    const Rect own = object_->localBounds();
    // An empty object would otherwise divide by zero.
    return own.isEmpty() ? 1 : std::min(room.width / own.width, room.height / own.height);
}

} // namespace tamblewick
