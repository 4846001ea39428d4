#pragma once

#include "game/model/UpdateData.h"
#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Reports one batch of farm actions: at least one, all of one owner and one type.
struct UpdateFarmCommand : AbstractCommand {
    UpdateFarmCommand(const std::vector<UpdateData>& listdata, AnswerHandler callBack, Callback errorCall);
};

} // namespace tamblewick
