#include "bake/FontSheet.h"

#include "bake/Page.h"
#include "bake/Support.h"
#include "bake/Typeface.h"

#include <cairo.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tamblewick {

namespace {

constexpr int FONT_SIZE = 64;
constexpr int LINE_HEIGHT = 77;
constexpr double OUTLINE_WIDTH = 0.09 * FONT_SIZE;
/// Outlined words need more room between them than the fonts leave.
constexpr int EXTRA_WORD_SPACE = 2;
/// Ideographs, which are never kerned, and their punctuation begin here.
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2E80;

/// No installed font is bold, rounded and covers our scripts. So we take a thin weight and draw round its contours
/// with a round pen, which makes it bold and rounds every corner at once.
struct Cut {
    const char* font;
    const char* package;
    double swell;   ///< How far the pen reaches beyond the contour, in pixels.
    double spacing; ///< What is added to each advance to make room for that.
};

constexpr Cut ALPHABETS{"Manrope Light", "fonts-manrope", 2.9, 3.4};
constexpr Cut RARE_SIGNS{"Noto Sans", "fonts-noto-core", 1.6, 2.6};
constexpr Cut SIMPLIFIED{"Noto Sans CJK SC", "fonts-noto-cjk", 1.25, 1};
constexpr Cut TRADITIONAL{"Noto Sans CJK TC", "fonts-noto-cjk", 1.1, 1};

struct Face {
    std::string_view name;
    std::vector<Cut> cuts;   ///< The first that has a character draws it.
    char32_t centred;        ///< The character that sits in the middle of the line.
    std::string_view extras; ///< Letters that the texts may lack but players' names use.
};

Face faceNamed(const std::string& name) {
    const Face faces[] = {
        {"myFonts_0",
         {ALPHABETS, RARE_SIGNS},
         U'H',
         "àáâãäåæçèéêëìíîïñòóôõöøùúûüßğışабвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
        {"CN_FONT_0", {ALPHABETS, SIMPLIFIED, RARE_SIGNS}, U'国', "￥元"},
        {"TW_FONT_0", {ALPHABETS, TRADITIONAL, RARE_SIGNS}, U'國', "￥元"},
    };
    const auto found = std::ranges::find(faces, name, &Face::name);
    if (found == std::end(faces))
        failBake("there is no such face");
    return *found;
}

std::set<char32_t> charactersOf(const Face& face, const std::vector<std::filesystem::path>& languageFiles) {
    std::string text = "×…’€£¥₽₺₹₩₴₫₱₪\u00A0\u202F" + std::string(face.extras);
    for (char letter = ' '; letter <= '~'; ++letter)
        text += letter;
    for (const std::filesystem::path& file : languageFiles) {
        const pugi::xml_document language = loadXml(file);
        for (const pugi::xml_node entry : language.document_element().children())
            text += entry.attribute("value").value();
    }

    const icu::UnicodeString plain = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString all = plain;
    for (const char* locale : {"en", "tr"}) // Only Turkish has capitals of its own.
        all += icu::UnicodeString(plain).toUpper(icu::Locale(locale));
    std::set<char32_t> characters;
    // A soft hyphen is never drawn: where it breaks a line, the text shows a plain hyphen.
    for (int i = 0; i < all.length(); i = all.moveIndex32(i, 1))
        if (!u_iscntrl(all.char32At(i)) && all.char32At(i) != 0xAD)
            characters.insert(all.char32At(i));
    return characters;
}

struct Pen {
    Cut cut;
    Typeface typeface;
};

struct Glyph {
    char32_t character;
    const Pen* pen;
    Area cell; ///< From the pen on the baseline.
    Picture body, outline;
};

const Pen& penFor(char32_t character, const std::vector<Pen>& pens) {
    const auto found = std::ranges::find_if(pens, [&](const Pen& pen) { return pen.typeface.has(character); });
    if (found == pens.end())
        failBake("none of its fonts has the character U+{:04X}", unsigned(character));
    return *found;
}

Picture drawSwollen(const Glyph& glyph, double swell) {
    Picture picture = Picture::drawn(glyph.cell.width, glyph.cell.height, [&](cairo_t* canvas) {
        cairo_translate(canvas, glyph.pen->cut.spacing / 2 - glyph.cell.x, -glyph.cell.y);
        glyph.pen->typeface.trace(canvas, glyph.character);
        cairo_fill_preserve(canvas);
        cairo_set_line_width(canvas, 2 * swell);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas);
    });
    for (Picture::Pixel& pixel : picture.pixels)
        pixel = {255, 255, 255, pixel.alpha};
    return picture;
}

Glyph drawGlyph(char32_t character, const Pen& pen) {
    Glyph glyph{character, &pen, {0, 0, 1, 1}, {}, {}};
    if (const Typeface::Ink ink = pen.typeface.ink(character); ink.right > ink.left) {
        const double margin = pen.cut.swell + OUTLINE_WIDTH + 1;
        const double shift = pen.cut.spacing / 2;
        glyph.cell.x = int(std::floor(ink.left + shift - margin));
        glyph.cell.y = int(std::floor(ink.top - margin));
        glyph.cell.width = int(std::ceil(ink.right + shift + margin)) - glyph.cell.x;
        glyph.cell.height = int(std::ceil(ink.bottom + margin)) - glyph.cell.y;
    }
    glyph.body = drawSwollen(glyph, pen.cut.swell);
    glyph.outline = drawSwollen(glyph, pen.cut.swell + OUTLINE_WIDTH);
    return glyph;
}

void describeGlyphs(pugi::xml_node root, const std::vector<Glyph>& glyphs, const Page& page, int base) {
    for (auto place = page.places.begin(); const Glyph& glyph : glyphs) {
        const Area& body = *place++;
        const Area& outline = *place++;
        const double advance = glyph.pen->typeface.advance(glyph.character) + glyph.pen->cut.spacing +
                               (u_isblank(glyph.character) ? EXTRA_WORD_SPACE : 0);
        appendElement(root, "glyph",
                      {{"code", int(glyph.character)},
                       {"x", body.x},
                       {"y", body.y},
                       {"width", body.width},
                       {"height", body.height},
                       {"left", glyph.cell.x},
                       {"top", base + glyph.cell.y},
                       {"advance", int(std::lround(advance))},
                       {"outlineX", outline.x},
                       {"outlineY", outline.y}});
    }
}

void describeKerning(pugi::xml_node root, const std::vector<Glyph>& glyphs) {
    const auto kern = [&](char32_t first, char32_t second, int amount) {
        appendElement(root, "kerning", {{"first", int(first)}, {"second", int(second)}, {"amount", amount}});
    };
    // The game joins words with blanks, which Chinese does not write: after an ideograph one all but vanishes.
    for (const Glyph& glyph : glyphs)
        if (glyph.character >= FIRST_WIDE_CHARACTER)
            kern(glyph.character, U' ', -FONT_SIZE / 4);
    for (const Glyph& first : glyphs)
        for (const Glyph& second : glyphs) {
            if (first.pen != second.pen || std::max(first.character, second.character) >= FIRST_WIDE_CHARACTER)
                continue;
            // Rounded towards zero: swollen letters have less room to give.
            if (const int amount = int(first.pen->typeface.kerning(first.character, second.character)))
                kern(first.character, second.character, amount);
        }
}

} // namespace

void bakeFont(const std::filesystem::path& stem, const std::vector<std::filesystem::path>& languageFiles) {
    const std::string name = stem.filename();
    within(name, [&] {
        const Face face = faceNamed(name);
        std::vector<Pen> pens;
        for (const Cut& cut : face.cuts)
            pens.push_back({cut, Typeface(cut.font, cut.package, FONT_SIZE)});

        std::vector<Glyph> glyphs;
        for (const char32_t character : charactersOf(face, languageFiles))
            glyphs.push_back(drawGlyph(character, penFor(character, pens)));
        std::vector<const Picture*> cells;
        for (const Glyph& glyph : glyphs)
            cells.insert(cells.end(), {&glyph.body, &glyph.outline});
        const Page page = packPage(cells);

        const Typeface::Ink centred = penFor(face.centred, pens).typeface.ink(face.centred);
        const int base = int((LINE_HEIGHT - centred.top - centred.bottom) / 2);
        pugi::xml_document index;
        pugi::xml_node root = page.describe(index, "font", stem);
        root.prepend_attribute("face") = name.c_str();
        root.append_attribute("size") = FONT_SIZE;
        root.append_attribute("lineHeight") = LINE_HEIGHT;
        root.append_attribute("base") = base;
        describeGlyphs(root, glyphs, page, base);
        describeKerning(root, glyphs);
        page.save(index, stem);
    });
}

} // namespace tamblewick
