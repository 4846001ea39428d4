#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier): Cairo's own name for it

namespace tamblewick {

/// A rectangle of whole pixels or units.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool overlaps(const Area& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
};

/// Pixels with straight alpha, row by row.
struct Picture {
    struct Pixel {
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
        bool operator==(const Pixel&) const = default;
    };

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}
    bool operator==(const Picture&) const = default;

    /// What `draw` paints on a transparent canvas.
    static Picture drawn(int width, int height, const std::function<void(cairo_t*)>& draw);

    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// What is visible, with one transparent pixel around it so that its edge stays soft when it is scaled.
    Area visibleArea() const;
    Picture cropped(const Area& area) const;
    /// Gives transparent pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void bleedColour();
    /// Paints the picture with its top left corner at the canvas's origin.
    void paintOn(cairo_t* canvas) const;
    void savePng(const std::filesystem::path& file) const;
};

} // namespace tamblewick
