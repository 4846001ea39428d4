/*
 * Derives prices from the game data's item and ranch specs, leaving a currency empty where its
 * amount is 0 or less.
 */
#include "game/model/shop/Prices.h"

#include "game/model/gameSpec/ItemSpec.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr std::int64_t QUICK_SHOP_MARKUP = 10;

std::optional<std::int64_t> ifAny(std::int64_t amount) {
    return amount > 0 ? std::optional(amount) : std::nullopt;
}

} // namespace

Price listPrice(const ItemSpec& spec) {
    return {ifAny(spec.coinPrice), ifAny(spec.gemPrice)};
}

Price quickShopPrice(const ItemSpec& spec, int count) {
    // Only the coins carry the markup. Three items at 20 coins and 2 gems each cost 10 * 60 = 600
    // coins or 6 gems. The count is widened before multiplying, so a large order does not overflow
    // an `int`.
    return {ifAny(QUICK_SHOP_MARKUP * saleValue(spec, count)), ifAny(std::int64_t{count} * spec.gemPrice)};
}

std::int64_t saleValue(const ItemSpec& spec, int count) {
    return std::int64_t{count} * spec.coinPrice;
}

std::optional<OwnedItem> nextRanchPrice(const RanchSpec& spec, std::size_t owned) {
    const auto prices = parseItemList(spec.buyCost);
    if (prices.empty())
        return std::nullopt;
    // Past the end of the list the last price repeats: with three prices, owning 0 gives the first
    // and owning 5 the third. The check for an empty list must come first, since `size() - 1`
    // would wrap around.
    return prices[std::min(owned, prices.size() - 1)];
}

} // namespace tamblewick
