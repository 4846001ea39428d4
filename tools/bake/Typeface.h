#pragma once

#include "bake/Picture.h"

#include <memory>
#include <string>

using PangoFont = struct _PangoFont; // NOLINT(bugprone-reserved-identifier): Pango's own name for it

namespace tamblewick {

/// An installed font at one size, unhinted. All measures are pixels.
class Typeface {
public:
    /// A glyph's ink, from the pen on the baseline.
    struct Ink {
        double left, top, right, bottom;
    };

    /// Fails, naming the package, when the font ("Family" or "Family Weight") is not installed: a stand-in would pass
    /// unnoticed.
    Typeface(const std::string& name, const std::string& package, int size);

    bool has(char32_t character) const;
    double advance(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;
    Ink ink(char32_t character) const;
    /// Adds the glyph's contours to the canvas's path, with the pen at the origin.
    void trace(cairo_t* canvas, char32_t character) const;

private:
    unsigned glyphOf(char32_t character) const;

    std::shared_ptr<PangoFont> font_;
};

} // namespace tamblewick
