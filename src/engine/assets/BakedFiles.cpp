/*
 * Parses one baked XML file and chooses by its root element: an atlas or a font goes through
 * `SheetReader`, and anything else is handed back as its text. The reader looks for the picture
 * beside the XML, checks its header against the size that the root states, and makes one page that
 * all its textures or glyphs share. Faults found on the way leave through `throwBadAsset`.
 */
#include "engine/assets/BakedFiles.h"

#include "engine/core/Files.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tamblewick {

namespace {

// `pageForPng` reads the width at byte 16 and the height at byte 20, four bytes each, so it needs
// 24.
constexpr std::size_t PNG_HEADER_LENGTH = 24;
constexpr std::uint32_t LONGEST_PNG_SIDE = 16384;

/// Reads the cells of an atlas or a font, all of which lie on the picture that its root names.
class SheetReader {
public:
    SheetReader(const std::string& path, pugi::xml_node root, Graphics& graphics, Channels channels)
        : path_(path), root_(root) {
        const std::string image = std::filesystem::path(path).replace_filename(root.attribute("image").value());
        std::string header(PNG_HEADER_LENGTH, '\0');
        if (!std::ifstream(image, std::ios::binary).read(header.data(), PNG_HEADER_LENGTH))
            throwBadAsset(image, "is missing");
        page_ = pageForPng(header);
        // The sizes must agree, or cells measured on another picture would cut out the wrong
        // parts.
        if (!page_ || page_->width != root.attribute("width").as_int() ||
            page_->height != root.attribute("height").as_int())
            throwBadAsset(image, "is damaged");
        // Captures by value, since the page outlives this reader.
        page_->load = [image, channels](Graphics& device) {
            return device.decodePng(readFile(image).value_or(""), channels);
        };
        // Decoding at once makes a broken picture fail here, during loading. For a device without
        // pixels only the header has been checked.
        if (graphics.hasPixels() && !page_->realise(graphics))
            throwBadAsset(image, "is damaged, or too large for the graphics card");
    }

    std::vector<Texture> textures() const {
        const double density = positive("density");
        std::vector<Texture> textures;
        for (const pugi::xml_node node : root_.children("texture")) {
            const auto data = std::make_shared<TextureData>();
            data->name = node.attribute("name").value();
            data->page = page_;
            data->cell = cell(node, "x", "y");
            const auto units = [&](const char* name, int fallback) {
                return node.attribute(name).as_int(fallback) / density;
            };
            // At a density of 2, a cell 40 pixels wide with a `fullWidth` of 60 and a `left` of 10
            // gives a size of 30 units and an area that starts at 5. Without `fullWidth` the
            // cell's own width counts.
            data->size = {units("fullWidth", data->cell.width), units("fullHeight", data->cell.height)};
            data->area = {units("left", 0), units("top", 0), units("width", 0), units("height", 0)};
            if (const auto slice = node.attribute("slice")) {
                Insets& borders = data->slice.emplace();
                // All four numbers must be there, in this order. Without the attribute `slice`
                // stays unset.
                if (!(std::istringstream(slice.value()) >> borders.left >> borders.top >> borders.right >>
                      borders.bottom))
                    throwBadAsset(path_, "is damaged (the slice of " + data->name + ")");
            }
            textures.emplace_back(data);
        }
        return textures;
    }

    std::shared_ptr<const BitmapFont> font() const {
        const auto font = std::make_shared<BitmapFont>();
        font->page = page_;
        font->size = positive("size");
        font->lineHeight = positive("lineHeight");
        for (const pugi::xml_node node : root_.children("glyph"))
            font->glyphs[node.attribute("code").as_uint()] = {
                // Both cells take the glyph's one `width` and `height`, so the outlined picture
                // must be as large as the plain one.
                cell(node, "x", "y"),
                cell(node, "outlineX", "outlineY"),
                {node.attribute("left").as_double(), node.attribute("top").as_double()},
                node.attribute("advance").as_double()};
        for (const pugi::xml_node node : root_.children("kerning"))
            font->kerning[BitmapFont::pairKey(node.attribute("first").as_uint(), node.attribute("second").as_uint())] =
                node.attribute("amount").as_double();
        return font;
    }

private:
    double positive(const char* name) const {
        const double value = root_.attribute(name).as_double();
        // A missing attribute reads as 0 and throws, and in this form the test catches NaN too.
        // `textures` relies on it when it divides by the density.
        if (!(value > 0))
            throwBadAsset(path_, std::string("is damaged (no ") + name + ")");
        return value;
    }

    PixelRect cell(pugi::xml_node node, const char* x, const char* y) const {
        const PixelRect cell{node.attribute(x).as_int(), node.attribute(y).as_int(), node.attribute("width").as_int(),
                             node.attribute("height").as_int()};
        // Subtracting from the page avoids the overflow that `x + width` could have. On a page
        // 1024 wide, a cell at 1000 may be 24 wide but not 25.
        if (cell.x < 0 || cell.y < 0 || cell.width < 0 || cell.height < 0 || cell.width > page_->width - cell.x ||
            cell.height > page_->height - cell.y)
            throwBadAsset(path_, "is damaged (a cell lies outside the picture)");
        return cell;
    }

    std::string path_;
    // Only a handle into the parsed document, which must therefore outlive the reader.
    pugi::xml_node root_;
    std::shared_ptr<Page> page_;
};

} // namespace

void throwBadAsset(const std::string& path, const std::string& fault) {
    throw FileError(path + " " + fault + ". Build or install the game again to restore it.");
}

std::shared_ptr<Page> pageForPng(std::string_view start) {
    if (start.size() < PNG_HEADER_LENGTH || !start.starts_with("\x89PNG\r\n\x1A\n"))
        return nullptr;
    const auto side = [&](std::size_t offset) {
        std::uint32_t value = 0;
        // The highest byte comes first, so 0, 0, 4, 0 give 1024. A signed `char` would make bytes
        // above 127 negative and spoil the sum.
        for (const unsigned char byte : start.substr(offset, 4))
            value = value << 8 | byte;
        // Too long a side becomes 0, which ends in a null page just as a true 0 does.
        return value <= LONGEST_PNG_SIDE ? static_cast<int>(value) : 0;
    };
    auto page = std::make_shared<Page>(Page{side(16), side(20)});
    return page->width > 0 && page->height > 0 ? page : nullptr;
}

BakedFile readBakedFile(const std::string& path, Graphics& graphics) {
    std::optional<std::string> text = readFile(path);
    if (!text)
        throwBadAsset(path, "cannot be read");
    pugi::xml_document document;
    // `load_buffer` parses a copy, so `text` is still unchanged when it is moved out at the end.
    if (const auto result = document.load_buffer(text->data(), text->size()); !result)
        throwBadAsset(path, std::string("is damaged (") + result.description() + ")");
    const pugi::xml_node root = document.document_element();
    const std::string_view kind = root.name();
    if (kind == "atlas")
        return {.textures = SheetReader(path, root, graphics, Channels::All).textures()};
    if (kind == "font")
        return {.face = root.attribute("face").value(),
                .font = SheetReader(path, root, graphics, Channels::Alpha).font()};
    return {.document = std::move(*text)};
}

} // namespace tamblewick
