/*
 * Shows two coin packs priced in gems above two gem packs priced in money, all drawn as the same
 * kind of tile. Gem packs take the shared buy button, while coin packs make their own, locked when
 * the player has too few gems, and buy through BuyCoinCommand. The locks depend on the gem
 * balance, so the content is built again after deals.
 */
#include "game/view/panel/store/TreasurePanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/DealGuard.h"
#include "game/service/command/payment/PaymentCommands.h"
#include "game/view/component/ItemViews.h"
#include "game/view/component/Sunburst.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/store/GemPackViews.h"

namespace tamblewick {
namespace {

constexpr double BUTTON_WIDTH = 190;

WidgetPtr packTile(std::string_view name, std::string_view picture, std::string_view currency,
                   const Ui<Button>& price) {
    // The amount is looked up here and not passed in, so name must be one that findTreasure knows.
    const auto amount = itemCount(currency, Configrations::findTreasure(name)->amount, 40);
    const auto goods =
        row({radiant(icon(picture, 112), 150), amount.grow()}).gap(8).padding({18, 4, 0, 6}).alignX(Align::Fill);
    const auto content = column({label(getString(name), TextSize::LARGE), goods, price.minWidth(BUTTON_WIDTH)});
    return framed(Skins::TILE, content.gap(0).fill()).padding({16, 10, 16, 16}).width(384);
}

WidgetPtr gemPack(std::string_view name, std::string_view picture) {
    return packTile(name, picture, "gem", gemPackButton(name));
}

} // namespace

TreasurePanel::TreasurePanel() : Dialog({.title = getString("treasureshop"), .closesOnBackdrop = true}) {
    DealGuard::instance().redrawAfterDeals(*this, [this] { rebuild(); });
}

WidgetPtr TreasurePanel::build() {
    const auto coins =
        row({coinPack(Configrations::LITTLECOIN, "coinPileIcon"), coinPack(Configrations::LARGECOIN, "coinSackIcon")});
    const auto gems =
        row({gemPack(Configrations::LITTLEGEM, "gemPileIcon"), gemPack(Configrations::LARGEGEM, "gemChestIcon")});
    return column({framed(Skins::WELL, coins.gap(14)), framed(Skins::BLUE_CARD, gems.gap(14))}).gap(14);
}

WidgetPtr TreasurePanel::coinPack(std::string_view name, std::string_view picture) {
    const int gems = Configrations::findTreasure(name)->price;
    // The handler keeps name as a view, so its characters must outlive the button; build passes
    // names held by Configrations.
    const auto price = priceButton("gemIcon", std::to_string(gems), [this, name] { buyCoins(name); });
    // A balance equal to the price is enough.
    return packTile(name, picture, "coin", price.enabled(gems <= localPlayer().gem).named(std::string(name)));
}

void TreasurePanel::buyCoins(std::string_view name) {
    if (DealGuard::instance().isBusy())
        return;
    // The callback changes no balance itself. It shows the tip even if the store is gone by then,
    // and only the closing is guarded.
    BuyCoinCommand{name, DealGuard::instance().until([leave = guard([this] { close(); })] {
                       openPanel<WarnnigTipPanel>(getString("buyTip01"));
                       leave();
                   })};
}

} // namespace tamblewick
