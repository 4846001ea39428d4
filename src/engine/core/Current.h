#pragma once

#include <cassert>
#include <utility>

namespace tamblewick {

/// Makes an object the one that `Current<T>::get()` returns, for as long as this marker lives. This is how the
/// `instance()` accessors reach objects that one application owns, without any of them outliving it.
template <class T>
class Current {
public:
    explicit Current(T& object) : previous_(std::exchange(current_, &object)) {}
    ~Current() { current_ = previous_; }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& get() {
        assert(current_ != nullptr);
        return *current_;
    }

private:
    static inline T* current_ = nullptr;
    T* previous_;
};

/// The base of a class of which a run has exactly one, reached through `instance()` while it lives.
template <class T>
class Singleton {
public:
    static T& instance() { return static_cast<T&>(Current<Singleton>::get()); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    Current<Singleton> current_{*this};
};

} // namespace tamblewick
