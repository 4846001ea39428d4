#pragma once

#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"

#include <utility>

namespace tamblewick {

/// Something that subscriptions, timers and callbacks belong to. They end with it, and while one of them runs a shared
/// owner is kept alive, so a handler given to any member below may capture the owner's `this`.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// The handler, wrapped so that it does nothing once this owner has ended.
    template <class Handler>
    auto guard(Handler handler) {
        return [this, lifetime = lifetime(), handler = std::move(handler)](auto&&... arguments) {
            if (lifetime.expired())
                return;
            const auto alive = keepAlive();
            handler(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    Subscription listen(Signal<>& signal, Callback handler);

    template <class Payload, class Handler>
    requires(!std::is_void_v<Payload>) Subscription listen(Signal<Payload>& signal, Handler handler) {
        return listenErased(signal, [handler = std::move(handler)](const void* payload) {
            handler(*static_cast<const Payload*>(payload));
        });
    }

    Timer after(Milliseconds delay, Callback handler);
    Timer every(Milliseconds period, Callback handler);

    /// Expires when this owner ends.
    std::weak_ptr<const void> lifetime();

protected:
    /// Ends all that belongs to this owner so far, before it is destroyed.
    void endLifetime() { token_.reset(); }

    /// A reference that keeps a shared owner alive; nothing for any other.
    virtual std::shared_ptr<const void> keepAlive() const { return nullptr; }

private:
    friend class Scheduler;

    Subscription listenErased(SignalBase& signal, std::function<void(const void*)> handler);

    std::shared_ptr<const void> token_;
};

} // namespace tamblewick
