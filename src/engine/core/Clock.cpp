#include "engine/core/Clock.h"

#include <chrono>

namespace tamblewick {
namespace {

template <class Source>
Milliseconds read() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : start_(read<std::chrono::steady_clock>()) {}

Milliseconds SystemClock::runTime() const {
    return read<std::chrono::steady_clock>() - start_;
}

Milliseconds SystemClock::calendarTime() const {
    return read<std::chrono::system_clock>();
}

} // namespace tamblewick
