#pragma once

#include <memory>
#include <memory_resource>

namespace tamblewick {

/// Recycles the small blocks that come and go all through play, such as timers and tweens, so that a frame need not
/// ask the heap for them. For the game's thread only.
std::pmr::memory_resource* pool();

template <class T>
std::shared_ptr<T> makePooled(T value) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(pool()), std::move(value));
}

/// Gives the system back the pages that the heap holds free, which it would otherwise keep for good.
void releaseFreeMemory();

} // namespace tamblewick
