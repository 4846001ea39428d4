/*
 * Draws all frames on one labelled sheet. layOut first gives each frame a tile, contactSheet then
 * measures the tiles to size the picture, and drawTile paints them one by one. Layout and
 * measuring must reckon a tile's width in the same way, or labels would be cut off at the right
 * edge.
 */
#include "bake/ContactSheet.h"

#include <cairo.h>

#include <algorithm>

namespace tamblewick {

namespace {

constexpr int ROW_WIDTH = 1600;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 18;
constexpr int LABEL_SIZE = 12;
// An estimate for the layout, which has no canvas to measure text on.
constexpr int LABEL_LETTER_WIDTH = 7;

// The area is that of the untrimmed artwork; the label goes below it, outside the area.
struct Tile {
    std::string label;
    const Artwork::Frame* frame;
    Area area;
};

/// Fills rows from the left. A clip has rows of its own, and only its first frame bears its name.
std::vector<Tile> layOut(const std::vector<Artwork>& artworks) {
    std::vector<Tile> tiles;
    int x = GAP, y = GAP, bottom = GAP;
    bool afterClip = false;
    for (const Artwork& artwork : artworks) {
        for (size_t frame = 0; frame < artwork.frames.size(); ++frame) {
            const std::string label = artwork.frameName(frame == 0 ? artwork.names.front() : "", frame);
            const int width = std::max(artwork.width, int(label.size()) * LABEL_LETTER_WIDTH);
            // A still artwork that follows a clip also starts a row. A tile too wide for any row
            // still gets one, and the sheet grows to fit it.
            if (x + width + GAP > ROW_WIDTH || (frame == 0 && (artwork.animated || afterClip))) {
                x = GAP;
                y = bottom;
            }
            tiles.push_back({label, &artwork.frames[frame], {x, y, artwork.width, artwork.height}});
            x += width + GAP;
            // The tallest tile decides where the next row starts: one of 100 pixels at y 8 puts it
            // at 8 + 100 + 18 + 8 = 134.
            bottom = std::max(bottom, y + artwork.height + LABEL_HEIGHT + GAP);
        }
        afterClip = artwork.animated;
    }
    return tiles;
}

void drawTile(cairo_t* canvas, const Tile& tile) {
    // Clears the shifts of the previous tile, which would otherwise add up.
    cairo_identity_matrix(canvas);
    cairo_translate(canvas, tile.area.x, tile.area.y);
    cairo_set_source_rgba(canvas, 0, 0, 0, 0.15);
    // Half a pixel out, so that the line of width 1 covers whole pixels just around the artwork.
    cairo_rectangle(canvas, -0.5, -0.5, tile.area.width + 1, tile.area.height + 1);
    cairo_stroke(canvas);
    cairo_set_source_rgb(canvas, 0.1, 0.1, 0);
    cairo_move_to(canvas, 0, tile.area.height + LABEL_SIZE + 2);
    cairo_show_text(canvas, tile.label.c_str());
    cairo_translate(canvas, tile.frame->left, tile.frame->top);
    tile.frame->picture.paintOn(canvas);
}

} // namespace

Picture contactSheet(const std::vector<Artwork>& artworks) {
    const std::vector<Tile> tiles = layOut(artworks);
    // Without artworks the sheet is a bare 8 x 8 pixels.
    int width = GAP, height = GAP;
    for (const auto& [label, frame, area] : tiles) {
        width = std::max(width, area.x + std::max(area.width, int(label.size()) * LABEL_LETTER_WIDTH) + GAP);
        height = std::max(height, area.y + area.height + LABEL_HEIGHT + GAP);
    }
    return Picture::drawn(width, height, [&](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, 0x7E / 255.0, 0xB3 / 255.0, 0x0A / 255.0);
        cairo_paint(canvas);
        cairo_set_line_width(canvas, 1);
        cairo_set_font_size(canvas, LABEL_SIZE);
        for (const Tile& tile : tiles)
            drawTile(canvas, tile);
    });
}

} // namespace tamblewick
