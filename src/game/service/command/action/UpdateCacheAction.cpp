/*
 * Sends an analytics ping straight through `Command::execute` with an empty handler, so its answer
 * never reaches `isSuccess` and the failure policy.
 */
#include "game/service/command/action/UpdateCacheAction.h"

#include "engine/device/Runtime.h"
#include "game/service/command/Command.h"

namespace tamblewick {

UpdateCacheAction::UpdateCacheAction(const std::string& actionId, const std::string& detail) {
    Command::execute(Command::UPDATEACTIONS, [](const Value&) {},
                     {{"actionId", actionId}, {"version", Runtime::instance().services().version}, {"detail", detail}});
}

} // namespace tamblewick
