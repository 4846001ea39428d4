#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// The big-endian fields that AMF is made of.
namespace tamblewick {

/// Thrown by the readers and caught where a whole input is decoded; it never leaves this layer.
struct DamagedInput {};

inline void expectSound(bool condition) {
    if (!condition)
        throw DamagedInput{};
}

/// Takes fields from the front of some bytes, and throws `DamagedInput` rather than read past their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    std::string_view bytes(std::size_t count) {
        expectSound(count <= rest_.size());
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint64_t whole(std::size_t width) {
        std::uint64_t number = 0;
        for (const unsigned char byte : bytes(width))
            number = number << 8 | byte;
        return number;
    }

    double number() { return std::bit_cast<double>(whole(8)); }

    /// A text behind a length field of that many bytes.
    std::string_view text(std::size_t lengthWidth) { return bytes(whole(lengthWidth)); }

private:
    std::string_view rest_;
};

inline void appendWhole(std::string& out, std::uint64_t number, std::size_t width) {
    while (width-- > 0)
        out += static_cast<char>(number >> 8 * width);
}

} // namespace tamblewick
