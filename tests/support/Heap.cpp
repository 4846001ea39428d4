/*
 * Counts allocations and measures held memory, for tests that allow none to be made or left over.
 * Frames are watched by comparing the stage's contents before and after each one, and allocations
 * are added up for those in which nothing changed. The numbers come from AddressSanitizer when it
 * is built in, and otherwise from a replaced malloc for the count and replaced operators new and
 * delete for the bytes.
 */
#include "support/Heap.h"

#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <cstdlib>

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
        // Drops the trailing digits, so that pet12 and pet13 count as the same picture. For a name
        // of digits alone, npos + 1 wraps to 0 and the whole name goes.
        shown.erase(shown.find_last_not_of("0123456789") + 1);
    } else if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        // The recursion may move the vector's storage, so shown must not be used from here on.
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
        // Read right around the frame, so that the snapshots' own allocations are not counted.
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
    // Calling malloc here would recurse without end.
    return __libc_malloc(size);
}

// The allocator's own total drifts by kilobytes with how its blocks happen to be cut, so each block notes its size.
namespace {

// Has the strictest alignment, so that the memory right after it suits ordinary types as well.
struct alignas(std::max_align_t) Header {
    std::int64_t size;
};

thread_local std::int64_t heldBytes = 0;

} // namespace

void* operator new(std::size_t size) {
    auto* header = static_cast<Header*>(malloc(sizeof(Header) + size));
    if (!header)
        throw std::bad_alloc();
    // With a header of 16 bytes, a request for 24 takes 40 from malloc but counts as 24.
    heldBytes += header->size = static_cast<std::int64_t>(size);
    return header + 1;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (!block)
        return;
    // Holds only for blocks from the operator new above, which puts the header right before them.
    Header* header = static_cast<Header*>(block) - 1;
    heldBytes -= header->size;
    free(header);
}

// The header already knows the size, so the one passed in is not needed.
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

std::int64_t tamblewick::heapBytes() {
    return heldBytes;
}

#endif
