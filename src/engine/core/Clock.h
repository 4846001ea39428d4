#pragma once

#include <cstdint>

namespace tamblewick {

using Milliseconds = std::int64_t;

/// All that a run knows of the time, so that a test can hand it another.
class Clock {
public:
    virtual ~Clock() = default;

    /// The run clock: time since the program started. It never goes back.
    virtual Milliseconds runTime() const = 0;
    /// Time since the Unix epoch.
    virtual Milliseconds calendarTime() const = 0;
};

/// The machine's own time.
class SystemClock final : public Clock {
public:
    SystemClock();
    Milliseconds runTime() const override;
    Milliseconds calendarTime() const override;

private:
    Milliseconds start_;
};

/// A clock that stands still until it is told to move.
class ManualClock final : public Clock {
public:
    static constexpr Milliseconds START = 1'800'000'000'000;

    void advance(Milliseconds duration) { elapsed_ += duration; }
    Milliseconds runTime() const override { return elapsed_; }
    Milliseconds calendarTime() const override { return START + elapsed_; }

private:
    Milliseconds elapsed_ = 0;
};

} // namespace tamblewick
