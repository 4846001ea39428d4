#pragma once

#include "engine/core/Current.h"
#include "engine/display/TextureData.h"

#include <map>
#include <unordered_map>

namespace tamblewick {

/// White glyphs on one page. All measures are in the page's pixels.
struct BitmapFont {
    struct Glyph {
        PixelRect cell;
        /// The same glyph thickened.
        PixelRect outline;
        /// Of the cell, from the pen at the top of the line.
        Point offset;
        double advance = 0;
    };

    std::shared_ptr<Page> page;
    double size = 0;
    double lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// By `pairKey`.
    std::unordered_map<std::uint64_t, double> kerning;

    static std::uint64_t pairKey(char32_t first, char32_t second) { return std::uint64_t{first} << 32 | second; }
};

/// The bitmap fonts that have been loaded, by face.
class FontBook : public Singleton<FontBook> {
public:
    void add(const std::string& face, std::shared_ptr<const BitmapFont> font) {
        fonts_[face] = std::move(font);
        ++revision_;
    }

    /// Null when there is none.
    std::shared_ptr<const BitmapFont> find(const std::string& face) const {
        const auto found = fonts_.find(face);
        return found == fonts_.end() ? nullptr : found->second;
    }

    /// Changes whenever a font is added.
    std::size_t revision() const { return revision_; }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
    std::size_t revision_ = 0;
};

} // namespace tamblewick
