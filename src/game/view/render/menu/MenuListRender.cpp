/*
 * Draws a menu tab whose name gives both icon and caption, and swaps its background when the
 * selection changes.
 */
#include "game/view/render/menu/MenuListRender.h"

#include "game/view/component/Basics.h"

namespace tamblewick {

WidgetPtr MenuListRender::build() {
    return column({icon(data() + "Icon", 56), label(getString(data()), TextSize::SMALL)}).gap(0).padding({8, 5, 8, 8});
}

void MenuListRender::showSelected(bool selected) {
    setBackground(textureNamed(selected ? Skins::SELECTED_TAB : Skins::TAB));
}

} // namespace tamblewick
