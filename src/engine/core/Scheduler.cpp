/*
 * Keeps timers sorted by due time and runs those that are due when runDueTimers() is called.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Memory.h"
#include "engine/core/Owner.h"

#include <algorithm>

namespace tamblewick {

struct Timer::State {
    // Valid only while `lifetime` has not expired, so test that first.
    Owner& owner;
    std::weak_ptr<const void> lifetime;
    Callback handler;
    Milliseconds period; // 0 for a one-shot timer
    std::uint64_t startedInRound;
};

void Timer::cancel() {
    if (const auto state = state_.lock())
        state->lifetime.reset();
}

bool Timer::isPending() const {
    const auto state = state_.lock();
    return state && !state->lifetime.expired();
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock), timers_(pool()) {}

Timer Scheduler::start(Milliseconds delay, bool repeats, Owner& owner, Callback handler) {
    // A period of 0 would mark the timer as one-shot.
    delay = std::max<Milliseconds>(delay, repeats ? 1 : 0);
    const auto state =
        makePooled(Timer::State{owner, owner.lifetime(), std::move(handler), repeats ? delay : 0, round_});
    timers_.emplace(clock_.runTime() + delay, state);
    Timer timer;
    timer.state_ = state;
    return timer;
}

void Scheduler::runDueTimers() {
    const Milliseconds now = clock_.runTime();
    ++round_;
    while (!timers_.empty() && timers_.begin()->first <= now && timers_.begin()->second->startedInRound != round_) {
        // Taken out before the handler runs, since that may start timers and change the map.
        auto entry = timers_.extract(timers_.begin());
        const auto state = entry.mapped();
        if (state->lifetime.expired())
            continue;
        if (state->period == 0) {
            // Makes isPending() false already within the handler.
            state->lifetime.reset();
        } else {
            // The first turn after now, in step with the old ones: due at 100 with period 50, at
            // 230 it moves by (130 / 50 + 1) * 50 = 150 to 250.
            entry.key() += ((now - entry.key()) / state->period + 1) * state->period;
            timers_.insert(std::move(entry));
        }
        const auto alive = state->owner.keepAlive();
        state->handler();
    }
}

} // namespace tamblewick
