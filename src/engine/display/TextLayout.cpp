/*
 * Sets a text into a box: breaks it into lines, shrinks it until they fit, and places them as
 * glyphs of a bitmap font or as painted lines. Line widths are shares of the font size, so one
 * `Paragraphs` serves every size that `fitInto` tries, and a width in units is the share times the
 * size. If even the smallest size is too large, `cutToFit` drops lines and shortens those that are
 * too wide. The constructor then aligns the block and hands its lines to `place`.
 */
#include "engine/display/TextLayout.h"

#include "engine/display/DeviceFont.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {

namespace {

// Shares of the font size.
constexpr double LINE_PITCH = 1.2;
/// Round a painted line, for accents and the outline.
constexpr double PAINT_MARGIN = 0.15;
constexpr double SMALLEST_SHRINK = 0.4;

constexpr double SMALLEST_SIZE = 7;
/// A text shrinks this far before a word is broken in two.
constexpr double SHRINK_FOR_WHOLE_WORDS = 0.7;
constexpr double SHRINK_STEP = 0.96;
constexpr double UNLIMITED = 1e9;
/// Lets a text into a box of exactly its measured size, whatever the rounding.
constexpr double TOLERANCE = 0.01;

/// Of an `HAlign` or a `VAlign`: the share of the free room that lies before the text.
template <class Align>
double shareBefore(Align align) {
    // Relies on the order of the enumerators: 0 for left or top, 0.5 for centre, 1 for right or
    // bottom.
    return static_cast<int>(align) / 2.0;
}

struct Setting {
    Paragraphs::Lines lines;
    double size;
    bool cut = false;

    Size extent() const { return Size{lines.width, static_cast<double>(lines.lines.size()) * LINE_PITCH} * size; }
};

void cutToFit(Paragraphs& text, Setting& setting, Size room) {
    auto& lines = setting.lines.lines;
    const double maxWidth = room.width / setting.size;
    // Keeps one line at least. A room 40 high at size 7 gives 40 / 7 / 1.2 = 4.76, so 4 lines.
    const auto most = static_cast<std::size_t>(std::clamp(room.height / setting.size / LINE_PITCH, 1.0, UNLIMITED));
    const bool losesLines = lines.size() > most;
    if (losesLines)
        lines.resize(most);
    setting.lines.width = 0;
    for (auto& line : lines) {
        // When lines were dropped, the last one kept is shortened even if it fits, to show that
        // text is missing.
        if (line.width > maxWidth || (losesLines && &line == &lines.back()))
            line = text.ellipsize(line, maxWidth);
        setting.lines.width = std::max(setting.lines.width, line.width);
    }
    setting.cut = true;
}

/// The largest setting that fits into the room.
Setting fitInto(Paragraphs& text, const TextFormat& format, Size room) {
    // No larger than lets one line into the height. Given the height, a size of 30 may go down to
    // 12, a size of 12 only to 7.
    const double largest = std::max(1.0, std::min(format.size, room.height / LINE_PITCH));
    const double smallest = std::min(largest, std::max(SMALLEST_SIZE, format.size * SMALLEST_SHRINK));
    room = {room.width + TOLERANCE, room.height + TOLERANCE};
    for (double size = largest;; size = std::max(smallest, size * SHRINK_STEP)) {
        Setting setting{text.breakAt(format.wrap ? room.width / size : UNLIMITED), size};
        const bool fits = setting.extent().width <= room.width && setting.extent().height <= room.height;
        // From a size of 30, given the height, a broken word is refused until the size is 21 or
        // less, which the ninth step reaches with about 20.8.
        if (fits && (!setting.lines.brokeWord || size <= std::max(smallest, largest * SHRINK_FOR_WHOLE_WORDS)))
            return setting;
        if (size <= smallest) {
            cutToFit(text, setting, room);
            return setting;
        }
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Size room, AutoSize autoSize) : box(room) {
    if (autoSize != AutoSize::None)
        room.height = UNLIMITED;
    // With `Both` the width limits the text only if it wraps and a width was given.
    if (autoSize == AutoSize::Both && !(format.wrap && room.width > 0))
        room.width = UNLIMITED;

    Paragraphs paragraphs(text, format);
    const Setting setting = fitInto(paragraphs, format, room);
    const Size extent = setting.extent();
    if (autoSize != AutoSize::None)
        box.height = extent.height;
    if (autoSize == AutoSize::Both)
        box.width = extent.width;
    font = paragraphs.font();
    if (!text.empty())
        fit = {setting.size / std::max(1.0, format.size), setting.cut || paragraphs.isAbridged(),
               !font && !format.font.empty()};
    bounds = {(box.width - extent.width) * shareBefore(format.hAlign),
              (box.height - extent.height) * shareBefore(format.vAlign), extent.width, extent.height};

    TextFormat shrunk = format;
    shrunk.size = setting.size;
    double y = bounds.y;
    for (const auto& line : setting.lines.lines) {
        const double width = line.width * setting.size;
        // An empty line paints nothing but still takes its height.
        if (width > 0)
            place(paragraphs, line, shrunk,
                  {(box.width - width) * shareBefore(format.hAlign), y, width, setting.size * LINE_PITCH});
        y += setting.size * LINE_PITCH;
    }
}

void TextLayout::place(const Paragraphs& text, const Paragraphs::Line& line, const TextFormat& format, Rect area) {
    if (!font) {
        const Rect picture = area.inflated(format.size * PAINT_MARGIN);
        paintedLines.push_back({paintDeviceLine(text.characters(line), format, area.width, picture.size()), picture});
        return;
    }
    const double scale = format.size / font->size;
    // Centres the font's own line height in the area.
    Point pen{area.x, area.centre().y - font->lineHeight * scale / 2};
    std::size_t index = line.begin;
    for (const char32_t character : text.characters(line)) {
        // A character without a visible cell draws nothing, but the pen still moves on.
        if (const auto found = font->glyphs.find(character);
            found != font->glyphs.end() && found->second.cell.width > 0) {
            const BitmapFont::Glyph& glyph = found->second;
            const Point corner = pen + glyph.offset * scale;
            glyphs.push_back({&glyph, {corner.x, corner.y, glyph.cell.width * scale, glyph.cell.height * scale}});
        }
        pen.x += text.advance(index++) * format.size;
    }
}

} // namespace tamblewick
