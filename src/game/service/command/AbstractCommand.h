#pragma once

#include "engine/core/Scheduler.h"
#include "game/service/command/Command.h"

namespace tamblewick {

class GamePlayer;

/// The base of every request. A command is a route, its fields and a success step, and constructing it sends it:
///
///     SellItemCommand{id, count, callBack};
///
/// The object itself is gone long before the answer, so a step owns all that it needs and asks for the player anew.
class AbstractCommand {
protected:
    /// The success step runs when `Command::isSuccess` accepts the answer. Otherwise it is dropped, and then
    /// `onFailure` runs, after the failure policy.
    /// A command whose failure leaves the player's copy true may take a failure without the server's verdict on
    /// itself: then `onNoVerdict` runs for it alone, without the failure policy.
    AbstractCommand(Routes::Route route, Record params, AnswerHandler onSuccess, Callback onFailure = {},
                    Callback onNoVerdict = {});
    /// For a route whose answer says nothing but its code.
    AbstractCommand(Routes::Route route, Record params, Callback onSuccess, Callback onFailure = {});

    static GamePlayer& localplayer();
};

} // namespace tamblewick
