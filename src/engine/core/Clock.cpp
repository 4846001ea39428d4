#include "engine/core/Clock.h"

#include <ctime>

namespace tamblewick {
namespace {

/// Unlike the standard library's steady clock, this one goes on while the machine sleeps, as a server's time does.
constexpr clockid_t RUN_CLOCK = CLOCK_BOOTTIME;

Milliseconds read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return Milliseconds{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

} // namespace

SystemClock::SystemClock() : start_(read(RUN_CLOCK)) {}

Milliseconds SystemClock::runTime() const {
    return read(RUN_CLOCK) - start_;
}

Milliseconds SystemClock::calendarTime() const {
    return read(CLOCK_REALTIME);
}

} // namespace tamblewick
