#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Current.h"

#include <functional>
#include <map>
#include <memory>
#include <memory_resource>

namespace tamblewick {

class Owner;

using Callback = std::function<void()>;

/// A handle on a timer. Dropping the handle does not stop the timer.
class Timer {
public:
    Timer() = default;

    void cancel();
    bool isPending() const;

private:
    friend class Scheduler;
    struct State;

    std::weak_ptr<State> state_;
};

/// The timers of a run. Start one through `after` or `every` of its `Owner`.
class Scheduler : public Singleton<Scheduler> {
public:
    explicit Scheduler(const Clock& clock);

    const Clock& clock() const { return clock_; }

    /// Runs the timers that are due, in the order of their times. A repeating timer that has missed several turns
    /// runs once, and a timer started meanwhile waits for the next call.
    void runDueTimers();

private:
    friend class Owner;

    Timer start(Milliseconds delay, bool repeats, Owner& owner, Callback handler);

    const Clock& clock_;
    std::pmr::multimap<Milliseconds, std::shared_ptr<Timer::State>> timers_;
    std::uint64_t round_ = 0;
};

} // namespace tamblewick
