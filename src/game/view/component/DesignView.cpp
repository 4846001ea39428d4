#include "game/view/component/DesignView.h"

#include "game/gameconfig/Configrations.h"

namespace tamblewick {

Size designView() {
    const Configrations& config = Configrations::instance();
    return Size{config.ViewPortWidth, config.ViewPortHeight} * (1 / config.ViewScale);
}

void scaleToView(Widget& root) {
    root.setScale(Configrations::instance().ViewScale);
}

void coverView(Widget& root) {
    scaleToView(root);
    root.editLayout().width = designView().width;
    root.editLayout().height = designView().height;
}

} // namespace tamblewick
