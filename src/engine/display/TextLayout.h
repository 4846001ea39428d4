#pragma once

#include "engine/display/Paragraphs.h"
#include "engine/display/TextField.h"

namespace tamblewick {

/// A text set into a box: what a text field draws.
struct TextLayout {
    TextLayout(std::string_view text, const TextFormat& format, Size room, AutoSize autoSize);

    struct Glyph {
        const BitmapFont::Glyph* source;
        Rect place;
    };

    struct PaintedLine {
        Texture picture;
        Rect place;
    };

    Size box;
    Rect bounds;
    TextFit fit;
    /// A text is either glyphs of this font or painted lines.
    std::shared_ptr<const BitmapFont> font;
    std::vector<Glyph> glyphs;
    std::vector<PaintedLine> paintedLines;

private:
    void place(const Paragraphs& text, const Paragraphs::Line& line, const TextFormat& format, Rect area);
};

} // namespace tamblewick
