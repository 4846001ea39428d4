#pragma once

#include <cstdint>
#include <functional>

namespace tamblewick {

/// The bytes held now: all of them under the sanitizer, and otherwise those of this thread's `new`.
std::int64_t heapBytes();

/// The frames in which no text on the stage changed, no clip got other frames, and nothing came or went.
struct QuietFrames {
    int count = 0;
    /// Those of them that allocated.
    int allocating = 0;
    std::int64_t allocations = 0;
};

/// Runs so many frames, and counts what the quiet ones among them allocate.
QuietFrames watchFrames(int count, const std::function<void()>& runFrame);

} // namespace tamblewick
