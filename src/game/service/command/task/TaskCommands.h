#pragma once

#include "game/model/task/MissionData.h"
#include "game/model/task/TaskData.h"
#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Registers newly composed missions, and takes the local player's whole list from the answer.
struct CreatMissions : AbstractCommand {
    CreatMissions(const std::vector<MissionData>& tasks, Callback callBack);
};

struct FinishMission : AbstractCommand {
    FinishMission(const MissionData& mission, Callback callBack);
};

/// Posts an order, and stores the one that the server answers on the local player.
struct CreatTaskCommand : AbstractCommand {
    CreatTaskCommand(const TaskData& task, Callback callBack);
};

/// Fills a player's order. `data_id` is the next entry id of that player's message board.
struct FinishOrder : AbstractCommand {
    FinishOrder(const std::string& targetId, int data_id, Callback callBack, bool isNpc = false);
};

} // namespace tamblewick
