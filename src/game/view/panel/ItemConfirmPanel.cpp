/*
 * Shows a message above an item's picture. Without a close button, and with a backdrop that does
 * not dismiss, the confirm button is the one control here that closes it.
 */
#include "game/view/panel/ItemConfirmPanel.h"

#include "game/view/component/ItemViews.h"

namespace tamblewick {

ItemConfirmPanel::ItemConfirmPanel(std::string itemId, std::string messageKey)
    : Dialog({.backdrop = Backdrops::DARK, .hasCloseButton = false}), itemId_(std::move(itemId)),
      messageKey_(std::move(messageKey)) {}

WidgetPtr ItemConfirmPanel::build() {
    const auto message =
        label(getString(messageKey_), TextSize::TITLE, Colours::BLACK).wrapped().width(designView().width / 2);
    // Pins the middle of the message, not of the box: 300 down in a view 900 high.
    pinBox(message, 0.5, 1.0 / 3);
    const auto confirm = button(label(getString("confirm"), TextSize::LARGE, Colours::BLACK), [this] { close(); });
    return column({message, framed(Skins::ITEM_FRAME, itemIcon(itemId_, 100)), confirm.minWidth(170).minHeight(62)})
        .gap(20)
        .padding({8, 8, 8, 0});
}

} // namespace tamblewick
