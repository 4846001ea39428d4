#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Fetches the whole account and makes it the local player, at home.
struct LoginCommand : AbstractCommand {
    explicit LoginCommand(Callback callBack);
};

} // namespace tamblewick
