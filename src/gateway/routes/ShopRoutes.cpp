/*
 * Trades inventory items for coins or gems, gems for coins, and store receipts for gems with a
 * bonus. Prices and amounts come from the game's own tables, while the client chooses items,
 * counts and the payment method. The login offer and the receipt credit take their bonus from the
 * same function, so what is announced is what is given.
 */
#include "game/model/shop/Prices.h"
#include "gateway/routes/RouteTable.h"

#include <climits>

namespace tamblewick {
namespace {

std::vector<OwnedItem> bonusOf(std::string_view gemPack) {
    if (gemPack == Configrations::LITTLEGEM)
        return {{"coin", 2000}, {Configrations::SPEED_ITEMID, 5}};
    return {{"coin", 12000}, {Configrations::SPEED_ITEMID, 30}, {Configrations::PET_FOOD_ITEMID, 15}};
}

Record buyItem(GatewayRequest& request) {
    const auto& item = request.goods(request.text("item_id"));
    const int count = request.whole("count", 1, MOST_BOUGHT);
    const Price price = quickShopPrice(item, count);
    // A price that the item lacks becomes 0, which pay() refuses.
    request.pay(price.coins.value_or(0), price.gems.value_or(0));
    request.player.gain({item.item_id, count});
    return {};
}

Record sellItem(GatewayRequest& request) {
    const auto& item = request.goods(request.text("item_id"));
    // Comes before the division below, which must not see 0. That bound keeps the product within
    // an int: at 1000 coins apiece up to 2147483 can be sold.
    refuseUnless(item.coinPrice > 0, "that cannot be sold");
    const int count = request.whole("count", 1, INT_MAX / item.coinPrice);
    request.player.spend({item.item_id, count});
    request.player.gain({"coin", count * item.coinPrice});
    return {};
}

Record buyCoins(GatewayRequest& request) {
    const auto name = request.text("item_id");
    // Limits this route to the two coin packs before the lookup is dereferenced.
    refuseUnless(name == Configrations::LITTLECOIN || name == Configrations::LARGECOIN, "there is no such pack");
    const auto& pack = *Configrations::findTreasure(name);
    request.player.spend({"gem", pack.price});
    request.player.gain({"coin", pack.amount});
    return {{"change", Record{{"coin", pack.amount}, {"gem", -pack.price}}}};
}

/// The sandbox store takes no money, so there is nothing to verify but that a receipt is new.
Record creditReceipt(GatewayRequest& request) {
    auto& player = request.player;
    const RequestFields receipt(request["receipt"]);
    const auto* product = findBy(Configrations::products, &Configrations::Product::id, receipt.text("productId"));
    const auto orderId = receipt.text("orderId");
    refuseUnless(product && !orderId.empty(), "that is no receipt of this game");
    // A receipt noted before yields the current balance and no second credit, so the client can
    // send it again.
    if (!request.store.noteReceipt(orderId))
        return {{"gem", player.gem}};

    const auto bonus = bonusOf(product->pack);
    player.gain({"gem", Configrations::findTreasure(product->pack)->amount});
    player.gainAll(bonus);
    return {{"gem", player.gem}, {"items", itemRecords(bonus)}};
}

} // namespace

Record gemOfferRecord(const GatewayRequest& request) {
    // The offer's time is the UTC midnight that ends tomorrow: on day 10 that is 12 * 86400 =
    // 1036800.
    Record offer{{"time", (request.day() + 2) * GatewayRequest::DAY}};
    for (const auto& product : Configrations::products)
        offer.set(product.pack, itemRecords(bonusOf(product.pack)));
    return offer;
}

RouteTable shopRoutes() {
    return {{Routes::BUYITEM, buyItem},
            {Routes::SELLITEM, sellItem},
            {Routes::BUYCOINS, buyCoins},
            {Routes::GOOGLEPAY, creditReceipt}};
}

} // namespace tamblewick
