#pragma once

#include "engine/core/Signal.h"

namespace tamblewick {

/// What a player tells those who listen.
struct PlayerChangeEvents {
    Signal<> ITEM_CHANGE;    ///< "item_change": the count of an inventory entry that already existed has changed
    Signal<> MESSAGE_CHANGE; ///< "message_change": the board has gained or lost an entry
    Signal<> CROP_CHANGE;    ///< "crop_change": a crop field has been ploughed
};

} // namespace tamblewick
