#pragma once

#include "game/service/command/AbstractCommand.h"

// The farmer skill and the harvest achievements.
namespace tamblewick {

/// Raises the farmer skill to what the server answers. The caller takes the price.
struct UpgradeSkillCommand : AbstractCommand {
    explicit UpgradeSkillCommand(Callback callBack);
};

/// Buys off the skill's cooldown. The caller ends it and takes the gems.
struct BuySkillCDCommand : AbstractCommand {
    BuySkillCDCommand(int gem, Callback callBack);
};

/// Claims an achievement's next level, and takes the gems and the new levels from the answer.
struct GetAchieveReward : AbstractCommand {
    GetAchieveReward(const std::string& achieveid, Callback callBack);
};

} // namespace tamblewick
