/*
 * Measures and outlines single characters of a font through Pango, HarfBuzz and Cairo. Characters
 * become glyph numbers in one place, so that width, ink, contours and kerning all speak of the
 * same glyph. HarfBuzz answers in Pango units, which are converted to pixels on the way out. The
 * constructor either finds the wanted family or throws, so the other methods can rely on a loaded
 * font.
 */
#include "bake/Typeface.h"

#include "bake/Support.h"

#include <hb.h>
#include <pango/pangocairo.h>

namespace tamblewick {

namespace {

auto shape(PangoFont* font, std::initializer_list<hb_codepoint_t> characters, const hb_feature_t* feature = nullptr) {
    auto buffer = owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), characters.begin(), int(characters.size()), 0, -1);
    // Sets the direction, script and language from the characters; shaping needs a direction.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(pango_font_get_hb_font(font), buffer.get(), feature, feature ? 1 : 0);
    return buffer;
}

} // namespace

Typeface::Typeface(const std::string& name, const std::string& package, int size) {
    const auto context = owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    // Hinting would round shapes and widths to the pixel grid.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());

    const auto wanted = owned(pango_font_description_from_string(name.c_str()), pango_font_description_free);
    // An absolute size is in pixels, so the screen's resolution does not alter it.
    pango_font_description_set_absolute_size(wanted.get(), size * PANGO_SCALE);
    if (PangoFont* font = pango_context_load_font(context.get(), wanted.get())) {
        font_ = owned(font, g_object_unref);
        const auto found = owned(pango_font_describe(font), pango_font_description_free);
        // Pango may answer with another family when the wanted one is missing, so getting a font
        // proves nothing yet. Both a different family and no font at all end in the failure below.
        if (std::string_view(pango_font_description_get_family(found.get())) ==
            pango_font_description_get_family(wanted.get()))
            return;
    }
    failBake("the font \"{}\" is not installed; it comes with the package {}", name, package);
}

bool Typeface::has(char32_t character) const {
    return glyphOf(character) != 0;
}

double Typeface::advance(char32_t character) const {
    return pango_units_to_double(hb_font_get_glyph_h_advance(pango_font_get_hb_font(font_.get()), glyphOf(character)));
}

double Typeface::kerning(char32_t first, char32_t second) const {
    const auto buffer = shape(font_.get(), {first, second});

    // A ligature or a variant has its own widths, which say nothing about the plain glyphs.
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // The count is tested first, as a ligature may leave a single glyph. Digits are compared in
    // their tabular form, so a font that shapes them differently by default gives 0.
    if (count != 2 || glyphs[0].codepoint != glyphOf(first) || glyphs[1].codepoint != glyphOf(second))
        return 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // If the first glyph advances 10 pixels alone and 9.5 in the pair, with no offset on the
    // second, the kerning is -0.5.
    return pango_units_to_double(positions[0].x_advance + positions[1].x_offset) - advance(first);
}

Typeface::Ink Typeface::ink(char32_t character) const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(pango_font_get_hb_font(font_.get()), glyphOf(character), &extents);
    // HarfBuzz measures upwards with a height that is usually negative, while Ink grows downwards:
    // a bearing of 9 and a height of -12 give top -9 and bottom 3.
    return {pango_units_to_double(extents.x_bearing), -pango_units_to_double(extents.y_bearing),
            pango_units_to_double(extents.x_bearing + extents.width),
            -pango_units_to_double(extents.y_bearing + extents.height)};
}

void Typeface::trace(cairo_t* canvas, char32_t character) const {
    const cairo_glyph_t glyph{glyphOf(character), 0, 0};
    // Replaces the canvas's current font, which stays set afterwards.
    cairo_set_scaled_font(canvas, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font_.get())));
    cairo_glyph_path(canvas, &glyph, 1);
}

unsigned Typeface::glyphOf(char32_t character) const {
    if (character >= U'0' && character <= U'9') {
        // Digits of one width keep a countdown from trembling.
        constexpr hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        // After shaping, `codepoint` holds the glyph's number, no longer the character. It is read
        // before the temporary buffer is freed.
        return hb_buffer_get_glyph_infos(shape(font_.get(), {character}, &tabular).get(), nullptr)->codepoint;
    }
    // Stays 0, the number of the missing glyph, when the font lacks the character; `has` relies on
    // that.
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(pango_font_get_hb_font(font_.get()), character, &glyph);
    return glyph;
}

} // namespace tamblewick
