#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace tamblewick {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Truncates toward zero and wraps to 32 bits; what is not finite gives 0.
int toInt(double number);

/// `toInt` of `toNumber`.
int toInt(std::string_view text);

/// Reads a whole text as a number: surrounding white space is ignored, "0x" starts hexadecimal, the empty text is 0
/// and anything else that is no number gives NaN.
double toNumber(std::string_view text);

/// The shortest text that reads back as the same number, in exponent form from 1e21 up and below 1e-6.
std::string numberText(double number);

/// The sum of two whole numbers, wrapped to 32 bits.
constexpr int wrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<int>(a + b);
}

} // namespace tamblewick
