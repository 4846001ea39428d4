/*
 * Draws a tab from its name, which gives both the icon and the caption's text key. showSelected
 * restyles the frame that build stores, so build must have run first.
 */
#include "game/view/render/achieve/AchieveTabListRender.h"

#include "engine/display/NineSliceImage.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

WidgetPtr AchieveTabListRender::build() {
    const auto face = column({icon(data() + "Icon", 72), label(getString(data()), TextSize::SMALL)}).gap(0);
    frame_ = framed(Skins::TILE, face).padding(8).fill();
    return stack({frame_}).padding(8, 6); // room for the glow
}

void AchieveTabListRender::showSelected(bool selected) {
    frame_->setBackground(textureNamed(selected ? Skins::GREEN_TILE : Skins::TILE));
    // The filter sits on the background, so it must follow the call that replaces it.
    frame_->background()->setFilter(selected ? Filter::glow(Colours::GLOW) : Filter::none());
}

} // namespace tamblewick
