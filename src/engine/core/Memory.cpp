#include "engine/core/Memory.h"

#include <malloc.h>

namespace tamblewick {

std::pmr::memory_resource* pool() {
    // Not a member of the run, because a handle on a timer or a tween may outlive that.
    static std::pmr::unsynchronized_pool_resource blocks;
    return &blocks;
}

void releaseFreeMemory() {
    malloc_trim(0);
}

} // namespace tamblewick
