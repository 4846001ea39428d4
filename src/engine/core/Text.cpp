/*
 * Converts UTF-8 text by way of ICU's UTF-16 strings, and cuts and joins byte strings at a
 * one-byte separator.
 */
#include "engine/core/Text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tamblewick {
namespace {

icu::UnicodeString decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string encode(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

// The text shrinks from the front at each separator, and what remains is the last piece: "a,,b"
// gives "a", "" and "b", and "a," gives "a" and "".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// Each piece brings a separator, and the last one is taken off again. A list of one empty text
// gives the empty text, which `split` turns into no pieces.
std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (const auto& piece : pieces)
        (text += piece) += separator;
    if (!text.empty())
        text.pop_back();
    return text;
}

std::u16string toUtf16(std::string_view text) {
    const auto units = decode(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::u32string toCodePoints(std::string_view text) {
    const auto units = decode(text);
    std::u32string codePoints;
    // The index counts UTF-16 units. A character beyond U+FFFF takes two, so `moveIndex32` steps
    // over both.
    for (int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        codePoints += static_cast<char32_t>(units.char32At(i));
    return codePoints;
}

std::string toUtf8(std::u32string_view codePoints) {
    icu::UnicodeString units;
    for (const char32_t codePoint : codePoints)
        units.append(static_cast<UChar32>(codePoint));
    return encode(units);
}

std::string toUpperCase(std::string_view text, const std::string& locale) {
    return encode(decode(text).toUpper(icu::Locale(locale.c_str())));
}

} // namespace tamblewick
