#pragma once

#include "engine/display/BitmapFont.h"

namespace tamblewick {

/// What one XML file of the assets holds: an atlas, a bitmap font, or else a document.
struct BakedFile {
    std::vector<Texture> textures;
    std::string face;
    std::shared_ptr<const BitmapFont> font;
    std::string document;
};

/// Loads the file's picture too, if the device has pixels. Throws `FileError`.
BakedFile readBakedFile(const std::string& path, Graphics& graphics);

/// A page of the size that the start of a PNG file gives, without its pixels. Null when it is no PNG.
std::shared_ptr<Page> pageForPng(std::string_view start);

[[noreturn]] void throwBadAsset(const std::string& path, const std::string& fault);

} // namespace tamblewick
