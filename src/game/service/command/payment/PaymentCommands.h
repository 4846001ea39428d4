#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Buys the coin pack of that name. The server decides both the coins and the gems.
struct BuyCoinCommand : AbstractCommand {
    BuyCoinCommand(std::string_view id, Callback callBack);
};

/// Has the server verify a receipt of the store, and credits what it grants. `callBack` runs before the crediting.
/// `onOutcome` runs before `callBack` or `onerror`, and learns whether the server has given its verdict, accepting or
/// refusing. Nothing is booked before that verdict, so a failure without one restarts nothing.
struct VertifyGooglePayCommand : AbstractCommand {
    VertifyGooglePayCommand(Record param, Callback callBack, Callback onerror,
                            std::function<void(bool answered)> onOutcome);
};

} // namespace tamblewick
