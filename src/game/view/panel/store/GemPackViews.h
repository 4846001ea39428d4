#pragma once

#include "game/model/OwnedItem.h"
#include "game/view/panel/Dialog.h"

// What the gem store, the timed offer and the dialog after a purchase share.
namespace tamblewick {

/// The button that buys a gem pack: the store's own price, or else the dollar price followed by `afterDollars`.
Ui<Button> gemPackButton(std::string_view name, std::string_view afterDollars = "");

/// A frame of reward cells, two to a row: the gems, and then each bonus.
Ui<> gemPackContents(int gems, const std::vector<OwnedItem>& bonuses, double iconSide);

/// The style with the width and the top of a dialog that lists such contents.
DialogStyle gemPackFrame(DialogStyle style);

} // namespace tamblewick
