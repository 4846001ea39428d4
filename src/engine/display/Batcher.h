#pragma once

#include "engine/display/Graphics.h"

#include <array>

namespace tamblewick {

struct Page;

/// Gathers a frame's quads into few draw calls: a quad joins the earliest batch of its page that it can reach without
/// passing beneath anything that it overlaps. The buffers are kept from frame to frame.
class Batcher {
public:
    using Corners = std::array<Vertex, 4>;

    explicit Batcher(Size view) : cellsPerUnit_{COLUMNS / view.width, ROWS / view.height} {}

    void add(Page& page, const Corners& corners, const Rect& bounds);
    /// Draws the frame and starts the next.
    void flush(Graphics& graphics, Colour background);

private:
    // Overlap is judged on a coarse grid over the view, with one bit for each cell.
    static constexpr int COLUMNS = 64;
    static constexpr int ROWS = 64;

    struct Batch {
        Page* page = nullptr;
        std::vector<Vertex> vertices;
        std::array<std::uint64_t, ROWS> covered{};
    };

    Batch& open(Page& page);

    Point cellsPerUnit_;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

} // namespace tamblewick
