/*
 * Turns the marked textures of an SVG sheet into cropped pictures, and stores those in binary
 * files. For each texture, the linker makes one standalone drawing, which is then copied, posed
 * and rendered once per frame. Each frame is cropped to what is visible and bled, and keeps its
 * offset in the whole. Saving and loading share one recursive walk over the members, so the two
 * cannot disagree about the layout. Failures pass through nested scopes that add the sheet's and
 * the texture's name.
 */
#include "bake/Sheet.h"

#include "bake/Animation.h"
#include "bake/Support.h"
#include "bake/SvgLinker.h"

#include <librsvg/rsvg.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tamblewick {

namespace {

constexpr double FRAMES_PER_SECOND = 12;
// Frame numbers then run from 0 to 99 and fit the two digits that frameName gives them.
constexpr int MOST_FRAMES = 100;

int wholeNumber(std::string_view text, std::string_view what) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops at the p and fails, as does an empty text.
    if (error != std::errc() || end != text.data() + text.size())
        failBake("{} must be a whole number, not \"{}\"", what, text);
    return number;
}

Area areaOf(pugi::xml_node texture) {
    // A missing attribute reads as 0, which is fine for a position but fails the size check below.
    const auto read = [&](const char* name) { return wholeNumber(texture.attribute(name).as_string("0"), name); };
    const Area area{read("x"), read("y"), read("width"), read("height")};
    if (area.width <= 0 || area.height <= 0)
        failBake("needs a width and a height");
    return area;
}

std::string sliceOf(pugi::xml_node texture, const Area& area) {
    if (!texture.attribute("data-slice"))
        return "";
    std::vector<int> borders;
    for (const std::string& border : piecesOf(texture.attribute("data-slice").value()))
        borders.push_back(wholeNumber(border, "a border of data-slice"));
    // The first and third borders share the width, the second and fourth the height: in a texture
    // 10 wide, 4 and 6 fit but 5 and 6 do not. They stay in the sheet's units and are not
    // multiplied by the density.
    if (borders.size() != 4 || borders[0] + borders[2] > area.width || borders[1] + borders[3] > area.height)
        failBake("data-slice must be four borders that fit into the texture");
    return fmt::format("{} {} {} {}", borders[0], borders[1], borders[2], borders[3]);
}

Picture renderPose(const pugi::xml_document& drawing, double seconds, const Artwork& artwork) {
    // Posing changes the document, so each frame starts from a fresh copy and not from the pose
    // before it.
    pugi::xml_document posed;
    posed.reset(drawing);
    poseDrawing(posed, seconds);
    std::ostringstream stream;
    posed.save(stream, "", pugi::format_raw);
    const std::string_view svg = stream.view();

    return Picture::drawn(artwork.width, artwork.height, [&](cairo_t* canvas) {
        GError* error = nullptr;
        const auto handle = owned(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
        const RsvgRectangle viewport{0, 0, double(artwork.width), double(artwork.height)};
        // The temporary owner keeps the error alive until its message is formatted, and frees it
        // as the exception leaves.
        if (!handle || !rsvg_handle_render_document(handle.get(), canvas, &viewport, &error))
            failBake("{}", owned(error, g_error_free)->message);
    });
}

Artwork renderTexture(pugi::xml_node texture, SvgLinker& linker, double density) {
    const Area area = areaOf(texture);
    Artwork artwork;
    artwork.names = piecesOf(texture.attribute("data-texture").value());
    artwork.slice = sliceOf(texture, area);
    // Tells whether the attribute exists, not whether there are several frames: data-frames="1"
    // still gives numbered names.
    artwork.animated = texture.attribute("data-frames");
    // Rounds up so that no part is cut off: 15 units at density 1.5 make 22.5, so 23 pixels.
    artwork.width = int(std::ceil(area.width * density));
    artwork.height = int(std::ceil(area.height * density));
    const int frameCount = wholeNumber(texture.attribute("data-frames").as_string("1"), "data-frames");
    if (artwork.names.empty() || frameCount < 1 || frameCount > MOST_FRAMES)
        failBake("needs a name, and from 1 to {} frames", MOST_FRAMES);

    const pugi::xml_document drawing = linker.standalone(texture);
    // The linker drops the sheet's own viewBox. This one maps the texture's units onto the
    // viewport in pixels, whatever the density.
    setAttribute(drawing.document_element(), "viewBox", fmt::format("0 0 {} {}", area.width, area.height));
    for (int frame = 0; frame < frameCount; ++frame) {
        // At 12 frames a second, frame 6 shows the drawing at 0.5 seconds.
        const Picture whole = renderPose(drawing, frame / FRAMES_PER_SECOND, artwork);
        // A sliced texture stays whole, because its borders are measured against the full area.
        const Area kept = artwork.slice.empty() ? whole.visibleArea() : Area{0, 0, whole.width, whole.height};
        artwork.frames.push_back({kept.x, kept.y, whole.cropped(kept)});
        artwork.frames.back().picture.bleedColour();
    }
    return artwork;
}

/// Passes the bytes of a value to `move`, which reads or writes them: one description of the file for both ways.
template <typename T>
void transfer(T& value, const auto& move) {
    const auto members = [&](auto&... member) { (transfer(member, move), ...); };
    if constexpr (std::is_trivially_copyable_v<T>) {
        move(reinterpret_cast<char*>(&value), sizeof value);
    } else if constexpr (std::is_same_v<T, Artwork>) {
        // The order here is the file format. After a change to it or to the members, files saved
        // earlier no longer load correctly and must be made again.
        members(value.sheet, value.names, value.slice, value.animated, value.width, value.height, value.frames);
    } else if constexpr (std::is_same_v<T, Artwork::Frame>) {
        members(value.left, value.top, value.picture.width, value.picture.height, value.picture.pixels);
    } else {
        // What remains are strings and vectors, stored as a count and then the elements. On
        // saving, the resize changes nothing; on loading, it makes room for what follows. Strings
        // and pixels move as one block, other elements one at a time.
        size_t size = value.size();
        members(size);
        value.resize(size);
        if constexpr (std::is_trivially_copyable_v<typename T::value_type>)
            move(reinterpret_cast<char*>(value.data()), size * sizeof value[0]);
        else
            for (auto& element : value)
                members(element);
    }
}

} // namespace

// Frame 3 of an animated "walk" is "walk03"; a still texture keeps its plain name.
std::string Artwork::frameName(const std::string& name, size_t frame) const {
    return animated ? fmt::format("{}{:02}", name, frame) : name;
}

RenderedSheet renderSheet(const std::filesystem::path& file, double density, std::string_view prefix) {
    return within(file.string(), [&] {
        SvgLinker linker(file);
        RenderedSheet sheet;
        // The names are views into the linker's document, which outlives this list.
        std::vector<std::pair<std::string_view, Area>> taken;
        for (const pugi::xpath_node found : linker.sheetRoot().select_nodes("//*[@data-texture]")) {
            const pugi::xml_node texture = found.node();
            const std::string_view name = texture.attribute("data-texture").value();
            within(name, [&] {
                // Areas can only be compared when they share the root's coordinates, so a nested
                // texture is refused.
                if (texture.name() != std::string_view("svg") || texture.parent() != linker.sheetRoot())
                    failBake("a texture must be an <svg> directly under the root");
                const Area area = areaOf(texture);
                for (const auto& [other, otherArea] : taken)
                    if (area.overlaps(otherArea))
                        failBake("overlaps {}", other);
                taken.emplace_back(name, area);
                // Textures outside the prefix are still checked for place and overlap. The prefix
                // is compared with the start of the whole attribute, so a matching alias does not
                // count.
                if (name.starts_with(prefix))
                    sheet.artworks.emplace_back(renderTexture(texture, linker, density)).sheet = file.string();
            });
        }
        // Asked for last, because the linker opens further files only as textures refer to them.
        sheet.sources = linker.filesRead();
        return sheet;
    });
}

void saveArtworks(std::vector<Artwork> artworks, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    transfer(artworks, [&](char* bytes, size_t size) { stream.write(bytes, std::streamsize(size)); });
    // A stream that has failed stays failed, so this one check covers opening, writing and
    // flushing.
    if (!stream.flush())
        failBake("cannot write {}", file.string());
}

std::vector<Artwork> loadArtworks(const std::vector<std::filesystem::path>& files) {
    std::vector<Artwork> all;
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        std::vector<Artwork> artworks;
        transfer(artworks, [&](char* bytes, size_t size) {
            if (!stream.read(bytes, std::streamsize(size)))
                failBake("cannot read {}", file.string());
        });
        std::ranges::move(artworks, std::back_inserter(all));
    }
    return all;
}

} // namespace tamblewick
