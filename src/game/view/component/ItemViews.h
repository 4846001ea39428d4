#pragma once

#include "game/view/component/Basics.h"

// Items and rewards. An id is an item's, or one of "coin", "gem", "exp" and "love".
namespace tamblewick {

/// Empty for an unknown item.
std::string itemName(std::string_view id);

/// The currency's icon or the item's `PackageIcon`, fitted into a square.
Ui<Picture> itemIcon(std::string_view id, double side);

/// The icon followed by "×" and the count.
Ui<> itemCount(std::string_view id, std::int64_t count, double side = 40, Colour colour = Colours::INK);

/// A tile with the name above the icon and the count.
Ui<> rewardCell(std::string_view id, std::int64_t count, double side = 48);

} // namespace tamblewick
