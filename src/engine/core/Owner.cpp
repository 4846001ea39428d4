/*
 * Ties handlers and timers to an owner through a token whose expiry ends them.
 */
#include "engine/core/Owner.h"

#include "engine/core/Memory.h"

namespace tamblewick {

Subscription Owner::listen(Signal<>& signal, Callback handler) {
    return listenErased(signal, [handler = std::move(handler)](const void*) { handler(); });
}

Subscription Owner::listenErased(SignalBase& signal, std::function<void(const void*)> handler) {
    // The lifetime lets the signal discard the link later; the guard stops calls as soon as the
    // owner has ended.
    return signal.connect(lifetime(), guard(std::move(handler)));
}

Timer Owner::after(Milliseconds delay, Callback handler) {
    return Scheduler::instance().start(delay, false, *this, std::move(handler));
}

Timer Owner::every(Milliseconds period, Callback handler) {
    return Scheduler::instance().start(period, true, *this, std::move(handler));
}

std::weak_ptr<const void> Owner::lifetime() {
    // Made on first need. After endLifetime() a new token is made, and what hung on the old one
    // stays ended.
    if (!token_)
        token_ = makePooled(char{});
    return token_;
}

} // namespace tamblewick
