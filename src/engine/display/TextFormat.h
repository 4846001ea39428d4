#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>

namespace tamblewick {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// How a text looks, and where it stands in its box.
struct TextFormat {
    /// The face of a bitmap font, or "" for the device font. A face that is not loaded, or that lacks one of the text's
    /// characters, gives way to the device font.
    std::string font;
    double size = 12;
    Colour colour = 0x000000;
    /// A bitmap font has one weight only.
    bool bold = false;
    std::optional<Colour> outline;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    /// Whether lines break at the box's edge. They always break at a line feed.
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

} // namespace tamblewick
