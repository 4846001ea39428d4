/*
 * Cleans and measures a text, then splits it into lines of a given width. The constructor leaves
 * one advance for each character, and breakAt() returns lines as index ranges into the two. Lines
 * that end in a hyphen or an ellipsis are copies appended behind the text, so the text and its
 * advances must grow together, while length_ marks where the real text ends.
 */
#include "engine/display/Paragraphs.h"

#include "engine/core/Text.h"
#include "engine/display/DeviceFont.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <numeric>

namespace tamblewick {

namespace {

constexpr std::size_t MOST_CHARACTERS = 4000;
/// Marks where a long word may be broken. It takes no room, and shows as a hyphen only at the end of a line.
constexpr char32_t SOFT_HYPHEN = 0xAD;

/// The characters with every line end as a line feed, and without the other control characters.
std::u32string printable(std::string_view text) {
    std::u32string result;
    char32_t previous = 0;
    // UTF-8 takes at most four bytes a character, so 16004 bytes have room for 4001 of the widest,
    // one more than the limit. However long the input is, no more is decoded.
    for (const char32_t character : toCodePoints(text.substr(0, 4 * MOST_CHARACTERS + 4))) {
        if (character == '\r' || character == 0x2028 || character == 0x2029 || (character == '\n' && previous != '\r'))
            result += U'\n';
        else if (character == '\t')
            result += U' ';
        else if (character >= ' ' && (character < 0x7F || character > 0x9F))
            result += character;
        // Lets a carriage return with a line feed count as one line end: the first adds the feed,
        // and the second is dropped because of what came before it.
        previous = character;
    }
    return result;
}

} // namespace

Paragraphs::Paragraphs(std::string_view text, const TextFormat& format)
    : text_(printable(text)), abridged_(text_.size() > MOST_CHARACTERS), bold_(format.bold),
      font_(FontBook::instance().find(format.font)) {
    if (abridged_)
        text_.resize(MOST_CHARACTERS);
    const auto drawable = [&](char32_t c) { return c == '\n' || c == SOFT_HYPHEN || font_->glyphs.contains(c); };
    // One character without a glyph sends the whole text to the device font. The font is tested
    // first because the check looks into it.
    if (font_ && !std::ranges::all_of(text_, drawable))
        font_.reset();
    length_ = text_.size();
    advances_ = measure(text_);
    // breakAt() relies on this zero: a character without width does not start the overflow, so a
    // soft hyphen stays with the part of the word before it.
    for (std::size_t index = 0; index < length_; ++index)
        if (text_[index] == SOFT_HYPHEN)
            advances_[index] = 0;
}

std::vector<double> Paragraphs::measure(std::u32string_view text) const {
    if (!font_)
        return deviceAdvances(text, bold_);
    std::vector<double> advances(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto glyph = font_->glyphs.find(text[index]);
        if (glyph == font_->glyphs.end())
            continue;
        // Kerning counts towards the first character of a pair. An advance of 20 with a kerning of
        // -2 in a font of size 36 gives 18 / 36 = 0.5.
        const char32_t next = index + 1 < text.size() ? text[index + 1] : 0;
        const auto kerning = font_->kerning.find(BitmapFont::pairKey(text[index], next));
        advances[index] =
            (glyph->second.advance + (kerning == font_->kerning.end() ? 0 : kerning->second)) / font_->size;
    }
    return advances;
}

// The view points into text_, so it may dangle once a hyphenated or shortened line has been
// appended.
std::u32string_view Paragraphs::characters(const Line& line) const {
    return std::u32string_view(text_).substr(line.begin, line.end - line.begin);
}

Paragraphs::Line Paragraphs::lineOf(std::size_t begin, std::size_t end) const {
    return {begin, end, std::accumulate(advances_.data() + begin, advances_.data() + end, 0.0)};
}

void Paragraphs::findBreaks() {
    const std::u16string units = toUtf16(toUtf8(std::u32string_view(text_).substr(0, length_)));
    UErrorCode error = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer breaks(
        ubrk_open(UBRK_LINE, "", units.data(), static_cast<int>(units.size()), &error));
    // ICU counts UTF-16 units, while the text is indexed by character. One above 0xFFFF takes two
    // units, so the two counts drift apart. If ICU fails, no character may begin a line, and
    // breakAt() falls back to splitting words.
    int unit = 0;
    for (const char32_t character : std::u32string_view(text_).substr(0, length_)) {
        mayBegin_.push_back(U_SUCCESS(error) && ubrk_isBoundary(breaks.getAlias(), unit));
        unit += character > 0xFFFF ? 2 : 1;
    }
}

Paragraphs::Lines Paragraphs::breakAt(double maxWidth) {
    Lines result;
    // Running up to and including length_ gives an empty text one empty line, and a text that ends
    // in a line feed an empty last line.
    for (std::size_t begin = 0, next = 0; begin <= length_; begin = next) {
        // Spaces may hang over the edge, and a line holds at least one character.
        std::size_t end = begin;
        double width = 0;
        bool hyphen = false;
        for (; end < length_ && text_[end] != '\n'; ++end) {
            width += advances_[end];
            if (width > maxWidth && end > begin && text_[end] != ' ' && advances_[end] > 0)
                break;
        }
        if (end == length_ || text_[end] == '\n') {
            next = end + 1;
        } else {
            if (mayBegin_.empty())
                findBreaks();
            // A break at a soft hyphen shows a hyphen, which must fit as well: else an earlier break is taken. Where
            // none fits, the text will have to shrink.
            const std::size_t latest = lastBreak(begin, end);
            // The search includes the character that did not fit, since it may itself begin the
            // next line.
            next = latest;
            while (next > begin && !fitsHyphenated(begin, next, maxWidth))
                next = lastBreak(begin, next - 1);
            if (next == begin)
                next = latest;
            // No break lies within the line, so the word is split before the character that did
            // not fit. That one lies beyond `begin`, so the loop moves on.
            if (next == begin) {
                next = end;
                result.brokeWord = true;
            }
            end = next;
            hyphen = text_[end - 1] == SOFT_HYPHEN;
        }
        // The width still includes whatever overflowed, so a line that was broken loses its
        // trailing spaces, while spaces that fit before a line end stay.
        while (width > maxWidth && end > begin && text_[end - 1] == ' ')
            --end;
        // The soft hyphen itself is left out, and a real one takes its place.
        result.lines.push_back(hyphen ? hyphenate(lineOf(begin, end - 1)) : lineOf(begin, end));
        result.width = std::max(result.width, result.lines.back().width);
    }
    return result;
}

std::size_t Paragraphs::lastBreak(std::size_t begin, std::size_t index) const {
    while (index > begin && !mayBegin_[index])
        --index;
    return index;
}

bool Paragraphs::fitsHyphenated(std::size_t begin, std::size_t next, double maxWidth) const {
    return text_[next - 1] != SOFT_HYPHEN || lineOf(begin, next - 1).width + hyphenWidth() <= maxWidth;
}

double Paragraphs::hyphenWidth() const {
    return measure(U"-").front();
}

Paragraphs::Line Paragraphs::hyphenate(Line line) {
    // Like a shortened line, a copy behind the text.
    const std::size_t begin = text_.size();
    // Copied first, because growing advances_ may move the values being read. The text below is
    // copied for the same reason.
    std::vector<double> advances(advances_.data() + line.begin, advances_.data() + line.end);
    advances.push_back(hyphenWidth());
    text_ += std::u32string(characters(line)) + U'-';
    advances_.insert(advances_.end(), advances.begin(), advances.end());
    return lineOf(begin, text_.size());
}

Paragraphs::Line Paragraphs::ellipsize(Line line, double maxWidth) {
    std::u32string_view dots = U"...";
    std::vector<double> dotAdvances = measure(dots);
    const double dotsWidth = std::accumulate(dotAdvances.begin(), dotAdvances.end(), 0.0);
    // Also drops spaces, so that the dots follow a word directly. With dots 1 wide and characters
    // of 0.5, a line of 6 in a width of 5 loses four characters.
    while (line.end > line.begin && (line.width + dotsWidth > maxWidth || text_[line.end - 1] == ' '))
        line.width -= advances_[--line.end];
    // Not even the dots fit, so the line is left empty.
    if (dotsWidth > maxWidth)
        return lineOf(line.begin, line.begin);

    // The shortened line is a copy behind the text, so that the other lines stay as they are.
    const std::size_t begin = text_.size();
    text_ += std::u32string(characters(line)) + std::u32string(dots);
    dotAdvances.insert(dotAdvances.begin(), advances_.data() + line.begin, advances_.data() + line.end);
    advances_.insert(advances_.end(), dotAdvances.begin(), dotAdvances.end());
    return lineOf(begin, text_.size());
}

} // namespace tamblewick
