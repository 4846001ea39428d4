/*
 * Lists the local player's inventory in a paged grid that is refilled after every ITEM_CHANGE, and
 * opens the sale dialog for a tapped entry that has a coin price.
 */
#include "game/view/panel/shop/PackagePanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/component/Inputs.h"
#include "game/view/panel/shop/SellItemPanel.h"
#include "game/view/render/shop/PackageListRender.h"

namespace tamblewick {
namespace {

bool isListed(const OwnedItem& entry) {
    const ItemSpec* spec = SpecController::instance().getItemSpec(entry.itemid);
    // Entries without a spec are dropped here, so the tap handler can use the spec of a listed id
    // without a null check.
    return entry.count > 0 && spec && !dynamic_cast<const AchieveItemSpec*>(spec);
}

} // namespace

void PackagePanel::initialise() {
    grid_ = listOf<PackageListRender>(ListLayout::tiles(PackageListRender::WIDTH, PackageListRender::HEIGHT).paged());
    emptyNote_ = emptyNote("packageIcon", "emptyPackage");
    setContent(framed(Skins::WELL, stack({grid_, emptyNote_}).fill()).padding(9));
    append(pageIndicator(grid_).floating(Align::Centre, Align::End).offset(0, 11));

    listen(grid_->itemTapped, [this](int index) {
        const std::string id = grid_->item(index).itemid;
        if (SpecController::instance().getItemSpec(id)->coinPrice > 0)
            openPanel<SellItemPanel>(id);
    });
    listen(localPlayer().events.ITEM_CHANGE, [this] { showInventory(); });
    showInventory();
}

void PackagePanel::showInventory() {
    // A copy, because the filter erases from it and the player's own inventory must stay whole.
    auto entries = localPlayer().ownedItemVec;
    std::erase_if(entries, std::not_fn(isListed));
    // Read before the move below, which leaves the contents of entries unspecified.
    emptyNote_->setVisible(entries.empty());
    grid_->setItems(std::move(entries));
}

} // namespace tamblewick
