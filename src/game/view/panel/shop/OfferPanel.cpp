/*
 * Runs an offer from showing to payment. build asks the subclass for its offer and makes a button
 * for each currency in the price; a press goes through choose, which checks the balance and calls
 * buy. The subclass then sends its command with the callback from payAndClose, which charges the
 * player on success. price_ is the shared state: the buttons, the balance check and the charge all
 * read it.
 */
#include "game/view/panel/shop/OfferPanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/DealGuard.h"
#include "game/view/panel/store/TreasurePanel.h"

namespace tamblewick {
namespace {

constexpr int COINS = Configrations::METHOD_COIN;
constexpr int GEMS = Configrations::METHOD_MONEY;

/// The button in the middle, and the level that it needs to its right.
WidgetPtr lockedUntil(int level, const Ui<Button>& button) {
    constexpr double SIDE = 240;
    const auto reason = label(getString("shopTip03") + std::to_string(level), TextSize::BODY, Colours::RED);
    // The empty stack is as wide as the text on the right, which keeps the button in the middle.
    return row({stack().width(SIDE), button.enabled(false), reason.width(SIDE).alignItems(Align::Start)}).gap(14);
}

} // namespace

OfferPanel::OfferPanel(std::string title, Size box, WhenShort whenShort)
    : Dialog({.title = std::move(title), .backdrop = Backdrops::PALE, .closesOnBackdrop = true, .share = box}),
      whenShort_(whenShort) {
    DealGuard::instance().redrawAfterDeals(*this, [this] { rebuild(); });
}

Callback OfferPanel::payAndClose(int method) {
    // The amount is fixed when the command is made, so a later setPrice cannot alter the charge.
    // Payment does not depend on the dialog; only closing does.
    return DealGuard::instance().until([method, amount = amountIn(method), closeIfAlive = guard([this] { close(); })] {
        if (method == COINS)
            localPlayer().addCoin(-amount);
        else
            localPlayer().changeGem(-amount);
        closeIfAlive();
    });
}

// Writes to both buttons, so it must not run before makePriceButtons has made them.
void OfferPanel::setPrice(const Price& price) {
    price_ = price;
    coinButton_->setText(std::to_string(amountIn(COINS)));
    gemButton_->setText(std::to_string(amountIn(GEMS)));
}

WidgetPtr OfferPanel::build() {
    const auto offered = offer();
    if (!offered) {
        close();
        return nullptr;
    }
    // Must be set before makePriceButtons, which reads the amounts from it.
    price_ = offered->price;
    const auto goods = row({framed(Skins::ITEM_FRAME, offered->picture), offered->details}).gap(36);
    return column({
        framed(Skins::WELL, goods).padding(30, 20).fill().grow(),
        label(getString("cost") + " " + getString("you") + " :", TextSize::LARGE),
        makePriceButtons(offered->coinLevel),
    });
}

WidgetPtr OfferPanel::makePriceButtons(int coinLevel) {
    const auto buttonFor = [this](int method, std::string_view icon) {
        return priceButton(icon, std::to_string(amountIn(method)), [this, method] { choose(method); })
            .minWidth(210)
            .minHeight(62);
    };
    // Both buttons are made even if the price has one currency, because setPrice writes to both.
    // The column below shows those that the price has.
    coinButton_ = buttonFor(COINS, "coinIcon").named("coinButton");
    gemButton_ = buttonFor(GEMS, "gemIcon").named("gemButton");
    // With a coinLevel of 5, a player of level 4 sees the coin button disabled, and one of level 5
    // can use it.
    const bool locked = coinLevel > localPlayer().level();
    const auto choices = column({
        when(price_.coins.has_value(), locked ? lockedUntil(coinLevel, coinButton_) : coinButton_),
        when(price_.coins && price_.gems, label(getString("or"), TextSize::BODY, Colours::FADED_INK)),
        when(price_.gems.has_value(), gemButton_),
    });
    return choices.gap(2);
}

std::int64_t OfferPanel::amountIn(int method) const {
    // A currency that the price lacks counts as 0.
    return (method == COINS ? price_.coins : price_.gems).value_or(0);
}

void OfferPanel::choose(int method) {
    // An offer whose purchase sends no deal may go ahead while another deal is out.
    if (isDeal() && DealGuard::instance().isBusy())
        return;
    // A balance equal to the price is enough.
    if ((method == COINS ? localPlayer().coin : localPlayer().gem) >= amountIn(method))
        return buy(method);
    openPanel<TreasurePanel>();
    if (whenShort_ == WhenShort::Close)
        close();
}

} // namespace tamblewick
