#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Claims the day of the login calendar that is due.
struct GetLoginRewardCommand : AbstractCommand {
    explicit GetLoginRewardCommand(Callback callBack);
};

/// Claims the reward for a share of the type "login" or "levelup", and shows it if there is one.
struct GetFaceLikeReward : AbstractCommand {
    GetFaceLikeReward(std::string_view type, Callback callBack);
};

} // namespace tamblewick
