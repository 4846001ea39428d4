#pragma once

#include "gateway/account/Account.h"

namespace tamblewick {

class SpecController;

/// Gives an account the farm of a player who has done it all: the largest grid, every field planted, every ranch full,
/// all the pets and 100 decorations. At `stretch` 2 the grid's sides are twice as long, and it holds four times as
/// much.
void makeLateFarm(Account& account, const SpecController& specs, double now, int stretch = 1);

/// Zooms the farm that is shown out until the view holds all of it, so that no object is culled.
void showWholeFarm();

} // namespace tamblewick
