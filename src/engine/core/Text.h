#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 everywhere. The conversions turn each invalid sequence into U+FFFD.
namespace tamblewick {

/// The pieces between the separators, empty ones included. The empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, char separator);

std::u16string toUtf16(std::string_view text);
std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

/// Upper case by the rules of a language such as "tr" or "de".
std::string toUpperCase(std::string_view text, const std::string& locale);

} // namespace tamblewick
