/*
 * Sends each line to the newest listener on the calling thread, or else, in a debug build, to the
 * standard error stream.
 */
#include "engine/core/Trace.h"

#include <cstdio>
#include <utility>

namespace tamblewick {
namespace {

thread_local TraceListener* listener = nullptr;

#ifdef NDEBUG
constexpr bool WRITES_TRACES = false;
#else
constexpr bool WRITES_TRACES = true;
#endif

} // namespace

void trace(const std::string& line) {
    if (listener)
        listener->handler_(line);
    else if (WRITES_TRACES)
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Remembers the listener it displaces, so nested listeners must end in reverse order.
TraceListener::TraceListener(std::function<void(const std::string&)> handler)
    : handler_(std::move(handler)), previous_(std::exchange(listener, this)) {}

TraceListener::~TraceListener() {
    listener = previous_;
}

} // namespace tamblewick
