/*
 * Turns an id into a name, an icon or a tile. A currency finds its text and texture by the id
 * itself, while other ids are looked up in `SpecController`; the larger views are built from
 * `itemName` and `itemIcon`.
 */
#include "game/view/component/ItemViews.h"

#include "game/model/OwnedItem.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/component/PackageIcon.h"

namespace tamblewick {
namespace {

bool isCurrency(std::string_view id) {
    return OwnedItem{std::string(id)}.isCurrency();
}

} // namespace

std::string itemName(std::string_view id) {
    if (isCurrency(id))
        return getString(id);
    const ItemSpec* spec = SpecController::instance().getItemSpec(id);
    return spec ? spec->cname() : "";
}

Ui<Picture> itemIcon(std::string_view id, double side) {
    // "coin" becomes "coinIcon".
    if (isCurrency(id))
        return icon(std::string(id) + "Icon", side);
    // An unknown id passes null on, for which `PackageIcon` shows the placeholder.
    return picture(std::make_shared<PackageIcon>(SpecController::instance().getItemSpec(id))).size(side, side);
}

Ui<> itemCount(std::string_view id, std::int64_t count, double side, Colour colour) {
    return iconCount(itemIcon(id, side), count, colour);
}

Ui<> rewardCell(std::string_view id, std::int64_t count, double side) {
    // The default side of 48 gets the small text.
    const double nameSize = side < 64 ? TextSize::SMALL : TextSize::BODY;
    return framed(Skins::TILE, column({label(itemName(id), nameSize), itemCount(id, count, side)}).gap(0))
        .padding({12, 6, 12, 10})
        .width(170);
}

} // namespace tamblewick
