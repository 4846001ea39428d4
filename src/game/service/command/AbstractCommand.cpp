#include "game/service/command/AbstractCommand.h"

#include "game/controller/GameController.h"

namespace tamblewick {

AbstractCommand::AbstractCommand(Routes::Route route, Record params, AnswerHandler onSuccess, Callback onFailure,
                                 Callback onNoVerdict) {
    const auto onReply = [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                          onNoVerdict = std::move(onNoVerdict)](const Value& reply) {
        if (onNoVerdict && !Command::hasVerdict(reply))
            onNoVerdict();
        else if (Command::isSuccess(reply))
            onSuccess(reply);
        else if (onFailure)
            onFailure();
    };
    Command::execute(route, onReply, std::move(params));
}

AbstractCommand::AbstractCommand(Routes::Route route, Record params, Callback onSuccess)
    : AbstractCommand(route, std::move(params), [onSuccess = std::move(onSuccess)](const Value&) { onSuccess(); }) {}

GamePlayer& AbstractCommand::localplayer() {
    return localPlayer();
}

} // namespace tamblewick
