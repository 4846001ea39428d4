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
    /// - `UntilReset`: a deal whose answer was lost may have been booked, so only `reset`, at the login that brings new
    ///   books, frees it. A refusal booked nothing, and frees it as it frees `StayBusy`.
    enum class AfterFailure { StayBusy, Release, UntilReset };

    RequestGuard() = default;
    explicit RequestGuard(AfterFailure afterFailure) : afterFailure_(afterFailure) {}

    bool isBusy() const {
        if (!state_ || !state_->busy)
            return false;
        if (!state_->failed || !Command::hasGivenUp())
            return true;
        return afterFailure_ == AfterFailure::UntilReset && !state_->refused;
    }

    /// Busy from now until the callback that this gives is called. That callback does not need the guard to live.
    template <class Handler>
    auto until(Handler onSuccess) {
        state_ = std::make_shared<State>();
        // A failed request drops its callback without calling it, and this with it.
        const std::shared_ptr<State> ticket(state_.get(), [state = state_, afterFailure = afterFailure_](State*) {
            state->failed = state->busy;
            state->refused = state->busy && Command::isDroppingARefusal();
            state->busy &= afterFailure != AfterFailure::Release;
        });
        return [ticket, onSuccess = std::move(onSuccess)](auto&&... arguments) {
            ticket->busy = false;
            onSuccess(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Forgets the request that is out, as a list item does when it is given other data.
    void reset() { state_.reset(); }

private:
    struct State {
        bool busy = true;
        bool failed = false;
        bool refused = false;
    };

    AfterFailure afterFailure_ = AfterFailure::StayBusy;
    std::shared_ptr<State> state_;
};

} // namespace tamblewick
