/*
 * Sends each request to the game server and decides what a bad answer does to the game. `execute`
 * adds the envelope to the caller's fields and commits one operation; `isSuccess` later reads the
 * code of the answer and calls `fail` for anything but 0. The restart count, the give-up flag and
 * the refusal flag live in the singleton, so they span all requests of a run.
 */
#include "game/service/command/Command.h"

#include "engine/core/Trace.h"
#include "engine/device/Runtime.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/service/RemotingOperation.h"
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/panel/WarnnigTipPanel.h"

namespace tamblewick {
namespace {

constexpr int MAX_RESTARTS = 2;
constexpr Milliseconds REQUEST_TIMEOUT = 30000;

} // namespace

const std::string& Command::gateway() {
    return Configrations::instance().GATEWAY;
}

void Command::execute(Route route, const AnswerHandler& callback, Record params) {
    const GameController& game = GameController::instance();
    params.set("commandName", route);
    params.set("uid", game.userID);
    // While no local player is set, as before a first login, the request goes out without a
    // `gameuid`.
    if (game.localPlayer)
        params.set("gameuid", game.localPlayer->gameuid);

    RemotingOperation::Shared::instance().TIMEOUT = REQUEST_TIMEOUT;
    // One handler serves as both callbacks, so it has to tell an answer from a fault by the
    // content it receives.
    const auto operation = std::make_shared<RemotingOperation>(gateway(), callback, callback);
    operation->method = route;
    operation->setParams(std::move(params));
    operation->commit();
}

bool Command::isSuccess(const Value& answer) {
    const Value& code = answer["__code"];
    // The type is checked before the conversion, so a missing code is a failure, while the number
    // 0 and the text "0" both pass.
    if ((code.isNumber() || code.isText()) && code.toNumber() == 0)
        return true;
    fail();
    return false;
}

bool Command::hasVerdict(const Value& reply) {
    return !reply["__code"].isNull();
}

void Command::dropFailedStep(AnswerHandler& step, const Value& reply) {
    bool& isDroppingARefusal = instance().isDroppingARefusal_;
    isDroppingARefusal = hasVerdict(reply);
    // Clearing the step destroys what it captured, and a guard among the captures reads the flag
    // in its destructor. The flag must therefore be set before this line and reset after it.
    step = nullptr;
    isDroppingARefusal = false;
}

void Command::fail() {
    try {
        openPanel<WarnnigTipPanel>(getString("systemTip02"));
        if (instance().restarts_ < MAX_RESTARTS) {
            GameController::instance().start();
            // Counted after `start` returns, so a start that throws uses up no restart. With
            // counts 0 and 1 the game restarts; at 2 it offers to quit.
            ++instance().restarts_;
        } else {
            instance().hasGivenUp_ = true;
            openPanel<ConfirmPanel>(
                getString("systemTip01"), [] { Runtime::instance().exit(); }, nullptr, false);
        }
    } catch (const std::exception&) {
        trace("command error");
    }
}

} // namespace tamblewick
