#include "support/Heap.h"

#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <malloc.h>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

namespace tamblewick {
namespace {

/// Every object, in whatever order it is drawn, with its text or the name of its clip.
using Contents = std::vector<std::pair<const DisplayObject*, std::string>>;

void collect(const DisplayObject& object, Contents& contents) {
    std::string& shown = contents.emplace_back(&object, "").second;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        shown = field->text();
    } else if (const auto* clip = dynamic_cast<const MovieClip*>(&object)) {
        shown = clip->texture().name();
        shown.erase(shown.find_last_not_of("0123456789") + 1);
    } else if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children())
            collect(*child, contents);
    }
}

Contents stageContents() {
    Contents contents;
    collect(Stage::instance(), contents);
    std::ranges::sort(contents);
    return contents;
}

} // namespace

QuietFrames watchFrames(int count, const std::function<void()>& runFrame) {
    QuietFrames quiet;
    Contents before = stageContents();
    for (int frame = 0; frame < count; ++frame) {
        const std::int64_t start = allocations;
        runFrame();
        const std::int64_t made = allocations - start;
        if (const Contents previous = std::exchange(before, stageContents()); previous == before) {
            ++quiet.count;
            quiet.allocating += made > 0;
            quiet.allocations += made;
        }
    }
    return quiet;
}

} // namespace tamblewick

#ifdef __SANITIZE_ADDRESS__

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

std::int64_t tamblewick::heapBytes() {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}

#else

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

std::int64_t tamblewick::heapBytes() {
    // The allocator counts the small blocks that it keeps at hand as used, so first make that stock full.
    for (std::size_t size = 24; size <= 1032; size += 16) {
        void* volatile blocks[7];
        for (auto& block : blocks)
            block = malloc(size);
        for (auto& block : blocks)
            free(block);
    }
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

#endif
