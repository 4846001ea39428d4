#pragma once

#include "bake/Picture.h"

#include <string>

namespace tamblewick {

/// Pixels to a game unit in everything baked.
constexpr int BAKED_DENSITY = 2;

/// One texture of a sheet, rendered.
struct Artwork {
    /// The visible part of one frame, and where it lies in the whole.
    struct Frame {
        int left = 0, top = 0;
        Picture picture;
    };

    std::string sheet;
    std::vector<std::string> names; ///< The name, then its aliases.
    std::string slice;
    bool animated = false;
    int width = 0, height = 0;
    std::vector<Frame> frames;

    /// What the game calls a frame under one of the names.
    std::string frameName(const std::string& name, size_t frame) const;
};

struct RenderedSheet {
    std::vector<Artwork> artworks;
    std::vector<std::filesystem::path> sources;
};

/// Renders the textures whose names begin with the prefix.
RenderedSheet renderSheet(const std::filesystem::path& file, double density = BAKED_DENSITY,
                          std::string_view prefix = "");

/// The build keeps each sheet's artworks in a file, so that only a changed sheet is rendered again.
void saveArtworks(std::vector<Artwork> artworks, const std::filesystem::path& file);
std::vector<Artwork> loadArtworks(const std::vector<std::filesystem::path>& files);

} // namespace tamblewick
