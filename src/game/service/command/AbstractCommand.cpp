/*
 * Sends a request as soon as it is constructed and sorts the reply into success, failure or no
 * verdict. The reply handler owns the three steps and does not refer to the command, so a command
 * can be a temporary that is gone before the reply comes.
 */
#include "game/service/command/AbstractCommand.h"

#include "game/controller/GameController.h"

namespace tamblewick {

AbstractCommand::AbstractCommand(Routes::Route route, Record params, AnswerHandler onSuccess, Callback onFailure,
                                 Callback onNoVerdict) {
    struct Steps {
        AnswerHandler onSuccess;
        Callback onFailure;
        Callback onNoVerdict;
    };
    // Shared by the copies of the reply handler, so that a failure can drop the success step in all of them.
    const auto steps =
        std::make_shared<Steps>(Steps{std::move(onSuccess), std::move(onFailure), std::move(onNoVerdict)});
    const auto onReply = [steps](const Value& reply) {
        // Tested first, but only when the caller gave a step for it; otherwise such a reply goes
        // through the success test like any other.
        if (steps->onNoVerdict && !Command::hasVerdict(reply))
            return steps->onNoVerdict();
        if (Command::isSuccess(reply))
            return steps->onSuccess(reply);
        // Letting go of the success step also destroys a `RequestGuard` ticket held in it, which
        // is how that guard learns of the failure. It comes before `onFailure`, so that step finds
        // the guard's state up to date.
        Command::dropFailedStep(steps->onSuccess, reply);
        if (steps->onFailure)
            steps->onFailure();
    };
    Command::execute(route, onReply, std::move(params));
}

// For callers that do not need the reply's contents; the wrapper discards them.
AbstractCommand::AbstractCommand(Routes::Route route, Record params, Callback onSuccess, Callback onFailure)
    : AbstractCommand(
          route, std::move(params), [onSuccess = std::move(onSuccess)](const Value&) { onSuccess(); },
          std::move(onFailure)) {}

GamePlayer& AbstractCommand::localplayer() {
    return localPlayer();
}

} // namespace tamblewick
