/*
 * Wraps a sigc++ signal that passes its payload as an untyped pointer. The slots are made on the
 * first connect, so emitting before that does nothing.
 */
#include "engine/core/Signal.h"

#include <sigc++/sigc++.h>

#include <vector>

namespace tamblewick {

struct Subscription::Link {
    sigc::connection connection;
    std::weak_ptr<const void> lifetime;
};

struct SignalBase::Slots {
    sigc::signal<void(const void*)> signal;
    // Shared with the Subscription handles, so either side can disconnect.
    std::vector<std::shared_ptr<Subscription::Link>> links;

    /// Keeps a long-lived signal from collecting the handlers of every listener it ever had.
    void dropEnded() {
        // Removes cancelled links as well as those whose owner has ended; the latter must be
        // disconnected first, or their handlers would stay in the signal.
        std::erase_if(links, [](const auto& link) {
            if (link->lifetime.expired())
                link->connection.disconnect();
            return !link->connection.connected();
        });
    }
};

void Subscription::cancel() {
    if (link_)
        link_->connection.disconnect();
}

SignalBase::SignalBase() = default;
// Defined here, where Slots is a complete type that unique_ptr can delete.
SignalBase::~SignalBase() = default;

Subscription SignalBase::connect(std::weak_ptr<const void> lifetime, const std::function<void(const void*)>& handler) {
    if (!slots_)
        slots_ = std::make_unique<Slots>();
    // Runs at each connect, so ended links wait at most until the next one.
    slots_->dropEnded();
    Subscription subscription;
    subscription.link_ =
        std::make_shared<Subscription::Link>(Subscription::Link{slots_->signal.connect(handler), std::move(lifetime)});
    slots_->links.push_back(subscription.link_);
    return subscription;
}

void SignalBase::emitErased(const void* payload) const {
    if (slots_)
        slots_->signal.emit(payload);
}

} // namespace tamblewick
