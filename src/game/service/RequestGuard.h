#pragma once

#include "game/service/command/Command.h"

#include <memory>
#include <utility>

namespace tamblewick {

/// Keeps a control from sending a second request while its first is out:
///
///     if (!request_.isBusy())
///         BuyItemCommand{id, count, method, request_.until([=] { /* the success step */ })};
class RequestGuard {
public:
    /// What a failed request leaves behind.
    /// - `StayBusy`: a dialog stays busy, since the restart closes it. Once the game has offered to quit, no restart
    ///   comes, and the failure keeps it busy no longer.
    /// - `Release`: a control that outlives restarts is free at once.
    /// - `UntilLogin`: a deal whose answer was lost may have been booked, so only a login answered after the failure,
    ///   which brings the server's books, frees it. A refusal booked nothing, and is freed by that login too or, once
    ///   the game has offered to quit, at once.
    ///
    /// A request still out when a login is answered was sent after that login, since requests go one at a time, so a
    /// login frees nothing that is out.
    enum class AfterFailure { StayBusy, Release, UntilLogin };

    RequestGuard() = default;
    explicit RequestGuard(AfterFailure afterFailure) : afterFailure_(afterFailure) {}

    bool isBusy() const {
        if (!state_ || !state_->busy)
            return false;
        if (!state_->failed)
            return true;
        if (afterFailure_ == AfterFailure::UntilLogin)
            return Command::logins() == state_->loginsAtFailure && !(state_->refused && Command::hasGivenUp());
        return !Command::hasGivenUp();
    }

    /// Busy from now until the callback that this gives is called. That callback does not need the guard to live.
    template <class Handler>
    auto until(Handler onSuccess) {
        state_ = std::make_shared<State>();
        // A failed request drops its callback without calling it, and this with it.
        const std::shared_ptr<State> ticket(state_.get(), [state = state_, afterFailure = afterFailure_](State*) {
            state->failed = state->busy;
            state->refused = state->busy && Command::isDroppingARefusal();
            state->loginsAtFailure = Command::logins();
            state->busy &= afterFailure != AfterFailure::Release;
        });
        return [ticket, onSuccess = std::move(onSuccess)](auto&&... arguments) {
            ticket->busy = false;
            onSuccess(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    struct State {
        bool busy = true;
        bool failed = false;
        bool refused = false;
        int loginsAtFailure = 0;
    };

    AfterFailure afterFailure_ = AfterFailure::StayBusy;
    std::shared_ptr<State> state_;
};

} // namespace tamblewick
