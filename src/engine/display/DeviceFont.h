#pragma once

#include "engine/display/TextFormat.h"
#include "engine/display/Texture.h"

#include <string_view>
#include <vector>

namespace tamblewick {

/// How far each character moves the pen in the device font, at size 1. Of characters that form one sign, the first
/// has it all.
std::vector<double> deviceAdvances(std::u32string_view text, bool bold);

/// One line in the device font, centred on a picture of the given size; `width` is what the line was measured at.
Texture paintDeviceLine(std::u32string_view text, const TextFormat& format, double width, Size picture);

} // namespace tamblewick
