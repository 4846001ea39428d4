/*
 * Sorts a frame's quads into batches by page and draws them in one go at the flush. `add` looks
 * for a batch that the quad can join without changing what covers what, and `open` starts one when
 * there is none. `flush` draws the batches in the order they were opened and resets the count for
 * the next frame.
 */
#include "engine/display/Batcher.h"

#include "engine/display/TextureData.h"

#include <algorithm>
#include <utility>

namespace tamblewick {

void Batcher::add(Page& page, const Corners& corners, const Rect& bounds) {
    // Places outside the view are clamped to the edge cells, so the indices below stay in range.
    const auto cell = [](double place, int count) { return static_cast<int>(std::clamp(place, 0.0, count - 1.0)); };
    const int top = cell(bounds.y * cellsPerUnit_.y, ROWS);
    const int bottom = cell(bounds.bottom() * cellsPerUnit_.y, ROWS);
    // One bit for each column touched: columns 2 to 4 give binary 11100.
    const std::uint64_t columns =
        (~std::uint64_t{0} << cell(bounds.x * cellsPerUnit_.x, COLUMNS)) &
        (~std::uint64_t{0} >> (COLUMNS - 1 - cell(bounds.right() * cellsPerUnit_.x, COLUMNS)));

    Batch* chosen = nullptr;
    // Goes from the newest batch to the oldest. A batch of the same page qualifies even if it
    // overlaps, since the quad is drawn after its contents; going further back would put the quad
    // beneath it, so an overlap ends the search.
    for (std::size_t index = used_; index-- > 0;) {
        Batch& batch = batches_[index];
        if (batch.page == &page)
            chosen = &batch;
        if (index == 0 || std::any_of(batch.covered.begin() + top, batch.covered.begin() + bottom + 1,
                                      [&](std::uint64_t row) { return (row & columns) != 0; }))
            break;
    }
    Batch& batch = chosen ? *chosen : open(page);
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    for (int row = top; row <= bottom; ++row)
        batch.covered[row] |= columns;
}

Batcher::Batch& Batcher::open(Page& page) {
    if (used_ == batches_.size())
        batches_.emplace_back();
    // Reuses a batch of an earlier frame where possible; clearing the vertices keeps their memory.
    Batch& batch = batches_[used_++];
    batch.page = &page;
    batch.vertices.clear();
    batch.covered.fill(0);
    return batch;
}

void Batcher::flush(Graphics& graphics, Colour background) {
    // Resetting the count leaves the batches' contents intact until `open` reuses them, so the
    // span stays good for this flush.
    const auto batches = std::span(batches_).first(std::exchange(used_, 0));
    // Pages are realised before the frame begins, because the draw calls read their device
    // textures.
    for (const Batch& batch : batches)
        batch.page->realise(graphics);
    graphics.beginFrame(background);
    for (const Batch& batch : batches)
        graphics.drawQuads(batch.page->device.get(), batch.vertices);
    graphics.endFrame();
}

} // namespace tamblewick
