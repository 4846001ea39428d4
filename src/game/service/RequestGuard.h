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
    /// A dialog stays busy after a failure, since the restart closes it. A control that outlives restarts must not.
    /// Once the game has offered to quit, no restart comes, and so no failed request keeps a control busy.
    enum class AfterFailure { StayBusy, Release };

    explicit RequestGuard(AfterFailure afterFailure = AfterFailure::StayBusy) : afterFailure_(afterFailure) {}

    bool isBusy() const { return state_ && state_->busy && !(state_->failed && Command::hasGivenUp()); }

    /// Busy from now until the callback that this gives is called. That callback does not need the guard to live.
    template <class Handler>
    auto until(Handler onSuccess) {
        state_ = std::make_shared<State>();
        // A failed request drops its callback without calling it, and this with it.
        const std::shared_ptr<State> ticket(state_.get(), [state = state_, afterFailure = afterFailure_](State*) {
            state->failed = state->busy;
            state->busy &= afterFailure == AfterFailure::StayBusy;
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
    };

    AfterFailure afterFailure_;
    std::shared_ptr<State> state_;
};

} // namespace tamblewick
