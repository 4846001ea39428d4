/*
 * Measures and paints single lines of text with Pango and Cairo. Measuring and painting go through
 * the same shaping helper and the same context, so a line is drawn from the glyphs it was measured
 * with. Measuring divides the shaped widths by the shaping size, and painting scales the shaped
 * line to the wanted size.
 */
#include "engine/display/DeviceFont.h"

#include "engine/core/Text.h"
#include "engine/display/Painting.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace tamblewick {

namespace {

/// Every text is shaped at this size and then scaled, so that its width is in exact proportion to its size.
constexpr double SHAPING_SIZE = 64;
// In shaping units, so it grows with the text. The stroke straddles the glyph's edge and the fill
// then covers its inner half: at size 50 it is 8 wide, of which 4 show.
constexpr double OUTLINE_WIDTH = 0.16 * SHAPING_SIZE;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Made on first use and then kept. Hinting and rounding are off because widths snapped to whole
// pixels at the shaping size would carry that error into every other size.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

// The absolute size is in device units, so no screen resolution enters into it. The layout keeps
// its own copies of the font description and the text.
Layout shape(const std::string& text, bool bold) {
    Layout layout(pango_layout_new(sharedContext()), g_object_unref);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, "Noto Sans,sans-serif");
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, SHAPING_SIZE * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

} // namespace

std::vector<double> deviceAdvances(std::u32string_view text, bool bold) {
    std::vector<double> advances(text.size());
    if (text.empty())
        return advances;
    const std::string bytes = toUtf8(text);
    const Layout layout = shape(bytes, bold);
    PangoLayoutIter* cluster = pango_layout_get_iter(layout.get());
    do {
        PangoRectangle extents;
        pango_layout_iter_get_cluster_extents(cluster, nullptr, &extents);
        // Pango gives a byte offset, while the result is indexed by character: in "éa" the second
        // cluster starts at byte 2, which is character 1. Clusters come in visual order, so the
        // index also puts right-to-left text back into logical order.
        const auto index = static_cast<std::size_t>(g_utf8_strlen(bytes.data(), pango_layout_iter_get_index(cluster)));
        if (index < advances.size())
            advances[index] += pango_units_to_double(extents.width) / SHAPING_SIZE;
    } while (pango_layout_iter_next_cluster(cluster));
    pango_layout_iter_free(cluster);
    return advances;
}

Texture paintDeviceLine(std::u32string_view text, const TextFormat& format, double width, Size picture) {
    return paintedTexture(picture, [bytes = toUtf8(text), format, width, picture](cairo_t* cairo) {
        // A fixed baseline keeps lines level, whichever fallback fonts they draw on.
        constexpr double BASELINE_BELOW_CENTRE = 0.37 * SHAPING_SIZE;
        const Layout layout = shape(bytes, format.bold);
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
        PangoRectangle extents;
        pango_layout_line_get_extents(line, nullptr, &extents);
        // The floor of 1 keeps the division below defined for a line without width.
        const double shapedWidth = std::max(1.0, pango_units_to_double(extents.width));
        const double scale = format.size / SHAPING_SIZE;
        // The origin goes to the picture's centre before scaling, so the later shift is in shaping
        // units. At size 32 the scale is 0.5; a line shaped 200 wide but measured at 90 is
        // narrowed to 0.45 across and keeps 0.5 down.
        cairo_translate(cairo, picture.width / 2, picture.height / 2);
        // Joined scripts can come out wider on their own than they were within the paragraph.
        cairo_scale(cairo, std::min(scale, width / shapedWidth), scale);
        cairo_translate(cairo, -shapedWidth / 2, BASELINE_BELOW_CENTRE);
        if (format.outline) {
            cairo_move_to(cairo, 0, 0);
            pango_cairo_layout_line_path(cairo, line);
            setColour(cairo, *format.outline);
            cairo_set_line_width(cairo, OUTLINE_WIDTH);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cairo);
        }
        setColour(cairo, format.colour);
        // Stroking has cleared the path and its current point, from which Pango draws, so the
        // start is set again.
        cairo_move_to(cairo, 0, 0);
        pango_cairo_show_layout_line(cairo, line);
    });
}

} // namespace tamblewick
