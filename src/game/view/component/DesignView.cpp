/*
 * Converts between screen and design pixels, reading the view's size and scale afresh from
 * `Configrations` on each call.
 */
#include "game/view/component/DesignView.h"

#include "game/gameconfig/Configrations.h"

namespace tamblewick {

Size viewSize() {
    return {Configrations::instance().ViewPortWidth, Configrations::instance().ViewPortHeight};
}

double viewScale() {
    return Configrations::instance().ViewScale;
}

Size designView() {
    // At a scale of 2, a view 2048 pixels wide is 1024 design pixels.
    return viewSize() * (1 / viewScale());
}

void scaleToView(Widget& root) {
    root.setScale(viewScale());
}

void coverView(Widget& root) {
    scaleToView(root);
    root.editLayout().width = designView().width;
    root.editLayout().height = designView().height;
}

} // namespace tamblewick
