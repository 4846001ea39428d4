#pragma once

#include "engine/display/Graphics.h"

#include <string>

struct png_struct_def;
struct png_info_def;

namespace tamblewick {

/// Decodes a PNG some rows at a time, so that an atlas never lies in memory a second time beside its texture.
class PngReader {
public:
    /// The bytes must outlast the reader.
    explicit PngReader(std::string_view bytes);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    /// Both are 0 when the bytes are no PNG, or an interlaced one.
    int width() const { return width_; }
    int height() const { return height_; }

    /// Fills a strip as wide as the picture with the next rows. False when they are damaged.
    bool read(Pixels& strip);

private:
    std::string_view unread_;
    png_struct_def* png_;
    png_info_def* info_;
    int width_ = 0;
    int height_ = 0;
};

/// False when the file cannot be written.
bool writePng(const std::string& path, const Pixels& pixels);

} // namespace tamblewick
