/*
 * Converts between doubles and text and wraps doubles to 32-bit integers. toNumber() strips blanks
 * and the sign and leaves the rest to the unsigned readers; numberText() lays out the shortest
 * digits anew and reads their exponent back through toInt().
 */
#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>

namespace tamblewick {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

double readHexadecimal(std::string_view digits) {
    // Checked first, because from_chars would also take a point, a minus or a "p" exponent.
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return NOT_A_NUMBER;
    double number = INFINITE; // what is left when the digits overflow
    std::from_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::hex);
    return number;
}

double readUnsigned(std::string_view text) {
    if (text == "Infinity")
        return INFINITE;
    if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X")))
        return readHexadecimal(text.substr(2));
    // Keeps out the empty text, a second sign as in "--5", and the "inf" and "nan" that from_chars
    // accepts.
    if (text.find_first_of("0123456789.") != 0)
        return NOT_A_NUMBER;
    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Anything left over spoils the whole text: "12px" is NaN, not 12.
    if (end != text.data() + text.size())
        return NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range)
        return text.find('-') == std::string_view::npos ? INFINITE : 0;
    return number;
}

} // namespace

int toInt(double number) {
    if (!std::isfinite(number))
        return 0;
    // The remainder is below 2^32 in size, so it fits 64 bits, and the narrowing wraps it:
    // 3000000000 becomes -1294967296. The cast drops the fraction, so -1.5 becomes -1.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 4294967296.0)));
}

int toInt(std::string_view text) {
    return toInt(toNumber(text));
}

double toNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    // Has to come before front(), which needs at least one character.
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.front() == '-')
        return -readUnsigned(text.substr(1));
    return readUnsigned(text.front() == '+' ? text.substr(1) : text);
}

std::string numberText(double number) {
    if (std::isnan(number))
        return "NaN";
    // Everything below deals with positive numbers only. Negative zero is not below 0 and comes
    // out as "0".
    if (number < 0)
        return "-" + numberText(-number);
    if (std::isinf(number))
        return "Infinity";
    if (number == 0)
        return "0";

    char buffer[32];
    const std::string_view scientific(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific).ptr);
    const auto mark = scientific.find('e');
    const std::string mantissa(scientific.substr(0, mark));
    const int exponent = toInt(scientific.substr(mark + 1));
    if (exponent >= 21 || exponent < -6)
        return mantissa + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);

    std::string digits = mantissa;
    std::erase(digits, '.');
    // 0.00012 has digits "12" and exponent -4, so three zeros follow the point.
    if (exponent < 0)
        return "0." + std::string(-exponent - 1, '0') + digits;
    // The count of digits before the point: 1234.5 has digits "12345" and exponent 3, so the point
    // goes in after 4. Fewer digits than that are filled up with zeros.
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return digits + std::string(whole - digits.size(), '0');
    return digits.insert(whole, ".");
}

} // namespace tamblewick
