#include "engine/core/Owner.h"

namespace tamblewick {

Subscription Owner::listen(Signal<>& signal, Callback handler) {
    return listenErased(signal, [handler = std::move(handler)](const void*) { handler(); });
}

Subscription Owner::listenErased(SignalBase& signal, std::function<void(const void*)> handler) {
    return signal.connect(lifetime(), guard(std::move(handler)));
}

Timer Owner::after(Milliseconds delay, Callback handler) {
    return Scheduler::instance().start(delay, false, lifetime(), guard(std::move(handler)));
}

Timer Owner::every(Milliseconds period, Callback handler) {
    return Scheduler::instance().start(period, true, lifetime(), guard(std::move(handler)));
}

std::weak_ptr<const void> Owner::lifetime() {
    if (!token_)
        token_ = std::make_shared<char>();
    return token_;
}

} // namespace tamblewick
