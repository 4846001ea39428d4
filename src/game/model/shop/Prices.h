#pragma once

#include "game/model/OwnedItem.h"

#include <cstdint>
#include <optional>

namespace tamblewick {

struct ItemSpec;
struct RanchSpec;

/// What something costs in each of the currencies that it is sold for.
struct Price {
    std::optional<std::int64_t> coins;
    std::optional<std::int64_t> gems;
};

/// The largest order that the quick shop takes.
inline constexpr int MOST_BOUGHT = 10000;

/// The price that the game data lists.
Price listPrice(const ItemSpec& spec);
/// The quick shop asks ten times the coins that an item sells for.
Price quickShopPrice(const ItemSpec& spec, int count);
std::int64_t saleValue(const ItemSpec& spec, int count);
/// The currency and the amount for one more ranch of a kind; nothing when the game data names no price.
std::optional<OwnedItem> nextRanchPrice(const RanchSpec& spec, std::size_t owned);

} // namespace tamblewick
