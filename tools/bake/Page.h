#pragma once

#include "bake/Picture.h"

#include <pugixml.hpp>

namespace tamblewick {

/// Many small pictures packed into one that a graphics card can hold.
struct Page {
    Picture picture;
    std::vector<Area> places; ///< Where each cell lies, in the order given.

    /// Starts the index of the page with a root element that names its picture and gives its size.
    pugi::xml_node describe(pugi::xml_document& index, const char* rootName, const std::filesystem::path& stem) const;
    /// Writes `stem`.png and `stem`.xml.
    void save(const pugi::xml_document& index, const std::filesystem::path& stem) const;
};

/// Packs the cells, each padded with its own edge, into a page no larger than needed. Equal cells share a place.
Page packPage(const std::vector<const Picture*>& cells);

} // namespace tamblewick
