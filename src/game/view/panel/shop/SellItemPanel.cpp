/*
 * Lets the player pick how many of an item to sell, shows the coins for that count and sends the
 * sale. The content is built again after deals, so the stepper's range follows what is still
 * owned. Inventory and coins change in the sale's callback, not at the tap.
 */
#include "game/view/panel/shop/SellItemPanel.h"

#include "game/controller/GameController.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/model/shop/Prices.h"
#include "game/service/DealGuard.h"
#include "game/service/command/shop/ShopCommands.h"
#include "game/view/component/Inputs.h"
#include "game/view/component/ItemViews.h"

namespace tamblewick {

SellItemPanel::SellItemPanel(std::string_view item_id)
    : Dialog({.title = getString("smallshop"), .closesOnBackdrop = true}),
      item_(SpecController::instance().getItemSpec(item_id)) {
    DealGuard::instance().redrawAfterDeals(*this, [this] { rebuild(); });
}

WidgetPtr SellItemPanel::build() {
    // An unknown item counts as none owned, so the dialog closes here and the other methods can
    // rely on item_.
    const int owned = item_ ? localPlayer().getOwnedItem(item_->item_id).count : 0;
    if (owned <= 0) {
        close();
        return nullptr;
    }
    // Starts at half the stock, rounded up: 5 owned gives 5 - 2 = 3, and 1 gives 1.
    count_ = stepper({1, owned}, owned - owned / 2, [this](int) { showValue(); });
    value_ = label("", TextSize::TITLE);
    showValue();
    const auto goods = row({framed(Skins::ITEM_FRAME, itemIcon(item_->item_id, 110)), count_}).gap(36);
    return column({
        framed(Skins::WELL, goods).padding(30, 20).fill(),
        downArrow(48),
        framed(Skins::WELL, row({icon("coinIcon", 60), value_})).fill(),
        stack({button(getString("sell"), [this] { sell(); }).minWidth(210).minHeight(62)}).padding({0, 10, 0, 0}),
    });
}

void SellItemPanel::showValue() {
    value_->setText(timesText(saleValue(*item_, count_->value())));
}

void SellItemPanel::sell() {
    if (DealGuard::instance().isBusy())
        return;
    const OwnedItem sold{item_->item_id, count_->value()};
    // Count and coins are fixed at the tap, and only the closing depends on the panel still being
    // there.
    const auto onSold = [sold, coins = saleValue(*item_, sold.count), closeIfAlive = guard([this] { close(); })] {
        localPlayer().deleteItem(sold);
        localPlayer().addCoin(coins);
        closeIfAlive();
    };
    SellItemCommand{sold.itemid, sold.count, DealGuard::instance().until(onSold)};
}

} // namespace tamblewick
