/*
 * Fills the offer dialog with an item, a stepper for the count and a button that adds fifty. Each
 * change of the count sets a new price, and buying sends the count chosen at that moment.
 */
#include "game/view/panel/shop/BuyItemPanel.h"

#include "game/controller/GameController.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/command/shop/ShopCommands.h"
#include "game/view/component/Inputs.h"
#include "game/view/component/ItemViews.h"

namespace tamblewick {

BuyItemPanel::BuyItemPanel(std::string_view item_id)
    : OfferPanel(getString("qucickshop"), SNUG_BOX, WhenShort::Stay),
      item_(SpecController::instance().getItemSpec(item_id)) {}

std::optional<OfferPanel::Offer> BuyItemPanel::offer() {
    if (!item_)
        return std::nullopt;
    // The offer is asked for again after a rebuild; the old stepper then passes its count on,
    // where the first showing starts at 1.
    const int chosen = count_ ? count_->value() : 1;
    count_ = stepper({1, MOST_BOUGHT}, chosen, [this](int count) { setPrice(quickShopPrice(*item_, count)); });
    const auto fiftyMore = button(
        "+50", [this] { count_->stepBy(50); }, Skins::BLUE_BUTTON);
    return Offer{itemIcon(item_->item_id, 110), row({count_, fiftyMore.minWidth(96)}).gap(18),
                 quickShopPrice(*item_, chosen)};
}

void BuyItemPanel::buy(int method) {
    // The order is copied before sending, so the items credited are those ordered, whatever the
    // stepper shows later.
    const OwnedItem order{item_->item_id, count_->value()};
    BuyItemCommand{order.itemid, order.count, method, [order, settle = payAndClose(method)] {
                       localPlayer().addItem(order);
                       settle();
                   }};
}

} // namespace tamblewick
