/*
 * Turns artworks into files, either all of them on one page with an index or a single one as its
 * own picture. Both ways start from entriesByName, which gives every frame of every artwork its
 * texture name and refuses a name used twice. bakeAtlas sends the pictures to packPage in the
 * order of those names and writes the index in the same order, so places and entries match by
 * position alone.
 */
#include "bake/Atlas.h"

#include "bake/Page.h"
#include "bake/Support.h"

#include <algorithm>
#include <map>

namespace tamblewick {

namespace {

// Borrows from the caller's artworks, so that vector must outlive the entries and stay unchanged.
struct Entry {
    const Artwork* artwork;
    const Artwork::Frame* frame;
};

// An artwork with several names gets an entry under each, all pointing at the same frames;
// packPage then stores the picture once.
std::map<std::string, Entry> entriesByName(const std::vector<Artwork>& artworks) {
    std::map<std::string, Entry> entries;
    for (const Artwork& artwork : artworks)
        for (const std::string& name : artwork.names)
            for (size_t frame = 0; frame < artwork.frames.size(); ++frame) {
                const auto [entry, isNew] =
                    entries.emplace(artwork.frameName(name, frame), Entry{&artwork, &artwork.frames[frame]});
                // A failed emplace leaves the earlier entry in place, so the message can name both
                // sheets.
                if (!isNew)
                    failBake("{}: {} is also a texture of {}", artwork.sheet, entry->first,
                             entry->second.artwork->sheet);
            }
    return entries;
}

/// Tells an artist where to save room.
std::string largestOf(const std::vector<Artwork>& artworks) {
    constexpr int listed = 10;
    // Largest first; a multimap, so that artworks of equal size are all kept.
    std::multimap<size_t, const Artwork*, std::greater<>> bySize;
    for (const Artwork& artwork : artworks) {
        size_t pixels = 0;
        for (const Artwork::Frame& frame : artwork.frames)
            pixels += frame.picture.pixels.size();
        // A clip counts with the sum of its frames.
        bySize.emplace(pixels, &artwork);
    }
    std::string list;
    for (int count = 0; const auto& [pixels, artwork] : bySize)
        if (count++ < listed)
            list += fmt::format("\n  {}: {}: {} pixels", artwork->sheet, artwork->names.front(), pixels);
    return list;
}

} // namespace

void bakeAtlas(const std::vector<Artwork>& artworks, const std::filesystem::path& stem) {
    const std::map<std::string, Entry> entries = entriesByName(artworks);
    std::vector<const Picture*> cells;
    cells.reserve(entries.size());
    for (const auto& [name, entry] : entries)
        cells.push_back(&entry.frame->picture);
    Page page;
    try {
        // The page alone cannot tell which artworks fill it, so a failure is reported again with
        // the largest ones.
        page = packPage(cells);
    } catch (const std::runtime_error& error) {
        failBake("atlas {}: {}. The largest textures:{}", stem.filename().string(), error.what(), largestOf(artworks));
    }

    pugi::xml_document index;
    const pugi::xml_node root = page.describe(index, "atlas", stem);
    setAttribute(root, "density", std::to_string(BAKED_DENSITY));
    // Steps through places and entries together: place must advance exactly once for each entry.
    // The place gives the size of the stored picture, while left, top and the full size say where
    // it sits in the untrimmed artwork. A picture of 30 x 20 at left 5, top 3 may belong to a full
    // size of 40 x 40.
    for (auto place = page.places.begin(); const auto& [name, entry] : entries) {
        pugi::xml_node texture = appendElement(root, "texture",
                                               {{"x", place->x},
                                                {"y", place->y},
                                                {"width", place->width},
                                                {"height", place->height},
                                                {"left", entry.frame->left},
                                                {"top", entry.frame->top},
                                                {"fullWidth", entry.artwork->width},
                                                {"fullHeight", entry.artwork->height}});
        texture.prepend_attribute("name") = name.c_str();
        if (!entry.artwork->slice.empty())
            setAttribute(texture, "slice", entry.artwork->slice);
        ++place;
    }
    page.save(index, stem);
}

void bakePicture(const std::vector<Artwork>& artworks, const std::string& name, const std::filesystem::path& file) {
    // Checks the names of all the artworks, so a clash fails here even if it concerns another
    // texture.
    const std::map<std::string, Entry> entries = entriesByName(artworks);
    if (!entries.contains(name))
        failBake("no sheet has the texture {}", name);
    const auto& [artwork, frame] = entries.at(name);
    Picture whole(artwork->width, artwork->height);
    // Puts the trimmed picture back where it was, row by row: with left 5 and top 3, its first
    // pixel lands on (5, 3).
    for (int y = 0; y < frame->picture.height; ++y)
        std::copy_n(&frame->picture.at(0, y), frame->picture.width, &whole.at(frame->left, frame->top + y));
    whole.bleedColour();
    whole.savePng(file);
}

} // namespace tamblewick
