#pragma once

#include "engine/core/Current.h"
#include "engine/core/Value.h"
#include "game/gameconfig/Routes.h"

#include <functional>

namespace tamblewick {

using AnswerHandler = std::function<void(const Value& answer)>;

/// The way to the game server: the routes, the envelope of a request, and what a failure means to the game.
class Command : public Routes, public Singleton<Command> {
public:
    static const std::string& gateway();

    /// Queues a request. The callback receives the answer, or a fault record or nothing.
    static void execute(Route route, const AnswerHandler& callback, Record params = {});

    /// Whether the answer's code is 0. If not, the failure policy has run by the time this returns.
    static bool isSuccess(const Value& answer);
    /// Whether the server has judged the request, accepting or refusing it. A fault, a failed connection, a time-out
    /// and an answer without a code are no verdict.
    static bool hasVerdict(const Value& reply);

    /// The failure policy: a toast, and then a restart the first two times in a run, and the offer to quit from then
    /// on.
    static void fail();
    /// Whether the game has offered to quit, so that no failure brings a restart any more.
    static bool hasGivenUp() { return instance().hasGivenUp_; }
    /// How many logins of the run have brought the server's books, each of which settles the doubts before it.
    static int logins() { return instance().logins_; }
    static void countLogin() { ++instance().logins_; }

    /// Drops the success step of a request that has failed. Meanwhile a guard on that step can ask whether the server
    /// refused the request, and so booked nothing, or whether the answer was lost.
    static void dropFailedStep(AnswerHandler& step, const Value& reply);
    static bool isDroppingARefusal() { return instance().isDroppingARefusal_; }

private:
    int restarts_ = 0;
    bool hasGivenUp_ = false;
    int logins_ = 0;
    bool isDroppingARefusal_ = false;
};

} // namespace tamblewick
