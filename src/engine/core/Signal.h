#pragma once

#include <functional>
#include <memory>

namespace tamblewick {

/// A handle on one subscription. Dropping the handle does not end the subscription.
class Subscription {
public:
    Subscription() = default;

    void cancel();

private:
    friend class SignalBase;
    struct Link;

    std::shared_ptr<Link> link_;
};

/// The untyped half of `Signal`, which keeps the signal library out of every other file.
class SignalBase {
public:
    SignalBase();
    ~SignalBase();
    /// Listeners belong to one object: a copy starts without any.
    SignalBase(const SignalBase&) : SignalBase() {}
    SignalBase& operator=(const SignalBase&) = delete;

protected:
    void emitErased(const void* payload) const;

private:
    friend class Owner;
    struct Slots;

    Subscription connect(std::weak_ptr<const void> lifetime, const std::function<void(const void*)>& handler);

    std::unique_ptr<Slots> slots_;
};

/// An event with one payload or none. Subscribe through `listen` of an `Owner`. A listener may subscribe, cancel or
/// destroy the signal while it is being emitted; one that subscribes meanwhile hears only the next emission.
template <class Payload = void>
class Signal : public SignalBase {
public:
    void emit(const Payload& payload) const { emitErased(&payload); }
};

template <>
class Signal<void> : public SignalBase {
public:
    void emit() const { emitErased(nullptr); }
};

} // namespace tamblewick
