#pragma once

#include <stdexcept>

namespace tamblewick {

/// A request that the gateway will not carry out. Whatever it had changed so far is dropped.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void refuseUnless(bool condition, const char* reason) {
    if (!condition)
        throw Refusal(reason);
}

} // namespace tamblewick
