#include "game/view/render/shop/PackageListRender.h"

#include "game/controller/GameController.h"
#include "game/view/component/ItemViews.h"

namespace tamblewick {

WidgetPtr PackageListRender::build() {
    const std::string& id = data().itemid;
    const int count = localPlayer().getOwnedItem(id).count;
    const auto name = tileName(itemName(id), TextSize::TINY);
    // A name that is only a little too long shrinks, since a second line would reach over the picture.
    if (name->measure({UNBOUNDED, UNBOUNDED}).width > 1.12 * WIDTH)
        name.wrapped();
    return stack({
        itemIcon(id, 0.8 * HEIGHT).padding(8).alignY(Align::End),
        name.padding({3, 6, 3, 0}).maxHeight(44),
        label(timesText(count), TextSize::SMALL, Colours::WHITE).padding(8, 5).align(Align::End, Align::End),
    });
}

void PackageListRender::showSelected(bool selected) {
    setBackground(textureNamed(selected ? Skins::BLUE_TILE : Skins::TILE));
}

} // namespace tamblewick
