#pragma once

#include "bake/Sheet.h"

namespace tamblewick {

/// Packs the artworks into one picture, and writes it and its index as `stem`.png and `stem`.xml.
void bakeAtlas(const std::vector<Artwork>& artworks, const std::filesystem::path& stem);

/// Writes the still artwork of that name, untrimmed, as a PNG of its own.
void bakePicture(const std::vector<Artwork>& artworks, const std::string& name, const std::filesystem::path& file);

} // namespace tamblewick
