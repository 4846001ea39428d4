#pragma once

#include <filesystem>
#include <vector>

namespace tamblewick {

/// Bakes the bitmap font whose face is the last part of `stem`, as `stem`.png and `stem`.xml, with every character
/// that the language files need in either case, and those of numbers and store prices.
void bakeFont(const std::filesystem::path& stem, const std::vector<std::filesystem::path>& languageFiles);

} // namespace tamblewick
