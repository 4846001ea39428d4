#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tamblewick {

/// Lifts a texture out of its sheet into a document of its own that holds just what it refers to, from whichever
/// file. The renderer then needs no other file, shared parts can be posed, and a frame is quick to parse.
class SvgLinker {
public:
    explicit SvgLinker(const std::filesystem::path& sheet);

    pugi::xml_node sheetRoot() const { return sheet_.document.document_element(); }
    pugi::xml_document standalone(pugi::xml_node texture);
    /// The sheet and every file that it has drawn on so far.
    std::vector<std::filesystem::path> filesRead() const;

private:
    struct Source {
        std::filesystem::path file;
        pugi::xml_document document;
        std::string idPrefix; ///< Keeps the ids of different files apart.
        std::map<std::string, pugi::xml_node> elements;
        std::vector<pugi::xml_node> styles;
    };

    const Source& load(const std::filesystem::path& file);
    void link(pugi::xml_node copy, const Source& source);
    std::string linkUrls(std::string text, const Source& source);
    std::string import(const std::string& reference, const Source& from);
    void importElement(pugi::xml_node element, const Source& source);

    std::map<std::filesystem::path, Source> sources_;
    const Source& sheet_;
    pugi::xml_node definitions_;
    std::set<pugi::xml_node> imported_;
};

} // namespace tamblewick
