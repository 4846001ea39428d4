/*
 * Packs pictures into one page and writes it with its index. packPage drops duplicates, has
 * arrange place the padded rectangles, then stamps each cell and records where it lies. Callers
 * use describe to start the index, add their own elements and finish with save.
 */
#include "bake/Page.h"

#include "bake/Support.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace tamblewick {

namespace {

constexpr int LARGEST_SIDE = 4096;
// On every side of a cell. Halved twice, it still leaves one pixel.
constexpr int PADDING = 4;

/// Finds a place for every rectangle, and returns the width of the page.
int arrange(std::vector<stbrp_rect>& rectangles) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rectangle : rectangles) {
        area += rectangle.w * rectangle.h;
        widest = std::max(widest, rectangle.w);
    }
    int width = PADDING;
    // The smallest power of two that holds the widest cell and at least a square of the total
    // area: an area of 90000 has the side 300, so the width is 512.
    while (width < LARGEST_SIDE && (width < widest || width < std::sqrt(area)))
        width *= 2;

    // One node for each pixel of width lets the packer work without rounding widths. It keeps a
    // pointer to them, so they must live until packing ends.
    std::vector<stbrp_node> skyline(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, LARGEST_SIDE, skyline.data(), width);
    stbrp_setup_heuristic(&packer, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    if (!stbrp_pack_rects(&packer, rectangles.data(), int(rectangles.size())))
        failBake("the page is full: its cells take {:.0f}% of {} x {} pixels, before the gaps between them",
                 100 * area / LARGEST_SIDE / LARGEST_SIDE, LARGEST_SIDE, LARGEST_SIDE);
    return width;
}

// Repeats the cell's edge pixels into the padding, so that smoothing at the edge does not mix in a
// neighbour. The place excludes the padding, and the cell must have at least one pixel.
void stampPadded(Picture& page, const Picture& cell, const Area& place) {
    for (int y = -PADDING; y < cell.height + PADDING; ++y)
        for (int x = -PADDING; x < cell.width + PADDING; ++x)
            page.at(place.x + x, place.y + y) =
                cell.at(std::clamp(x, 0, cell.width - 1), std::clamp(y, 0, cell.height - 1));
}

} // namespace

pugi::xml_node Page::describe(pugi::xml_document& index, const char* rootName,
                              const std::filesystem::path& stem) const {
    pugi::xml_node root = appendElement(index, rootName, {{"width", picture.width}, {"height", picture.height}});
    root.prepend_attribute("image") = (stem.filename().string() + ".png").c_str();
    return root;
}

// Appends the endings instead of replacing one, so a dot in the stem survives and the picture
// matches the image attribute.
void Page::save(const pugi::xml_document& index, const std::filesystem::path& stem) const {
    picture.savePng(stem.string() + ".png");
    saveXml(index, stem.string() + ".xml");
}

// Returns one place for each cell, in the order given; equal pictures share a place.
Page packPage(const std::vector<const Picture*>& cells) {
    std::vector<const Picture*> distinct;
    std::vector<stbrp_rect> rectangles;
    std::vector<size_t> rectangleOfCell;
    for (const Picture* cell : cells) {
        const auto same = std::ranges::find_if(distinct, [&](const Picture* other) { return *other == *cell; });
        // For a new picture this is the index it is about to get.
        rectangleOfCell.push_back(same - distinct.begin());
        if (same == distinct.end()) {
            distinct.push_back(cell);
            rectangles.push_back({0, cell->width + 2 * PADDING, cell->height + 2 * PADDING, 0, 0, 0});
        }
    }

    const int width = arrange(rectangles);
    // Only the height in use is kept, rounded up to a multiple of 4 below: 701 becomes 704.
    int height = PADDING;
    for (const stbrp_rect& rectangle : rectangles)
        height = std::max(height, rectangle.y + rectangle.h);

    // The game halves a page twice for its mipmaps.
    Page page{Picture(width, (height + 3) / 4 * 4), {}};
    for (size_t i = 0; i < cells.size(); ++i) {
        // The packer hands the rectangles back in their original order, so these indices still
        // hold.
        const stbrp_rect& rectangle = rectangles[rectangleOfCell[i]];
        page.places.push_back({rectangle.x + PADDING, rectangle.y + PADDING, cells[i]->width, cells[i]->height});
        stampPadded(page.picture, *cells[i], page.places.back());
    }
    return page;
}

} // namespace tamblewick
