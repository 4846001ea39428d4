/*
 * Builds a self-contained SVG document for one texture by copying it and following its references.
 * Linking a copy rewrites its ids and references; each reference imports its target into the
 * shared defs, and that copy is linked in turn, until nothing new turns up. Parsed files stay
 * cached for the linker's lifetime, while the defs and the record of imports start afresh with
 * each texture.
 */
#include "bake/SvgLinker.h"

#include "bake/Support.h"

namespace tamblewick {

// The sheet is the first file loaded, so its ids get no prefix. The reference stays valid as more
// files are loaded, because a map does not move its entries.
SvgLinker::SvgLinker(const std::filesystem::path& sheet) : sheet_(load(sheet)) {}

pugi::xml_document SvgLinker::standalone(pugi::xml_node texture) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    for (const pugi::xml_attribute inherited : sheetRoot().attributes())
        root.append_copy(inherited);
    root.remove_attribute("viewBox");
    // Declared even if the sheet does not, as elements copied from other files may use xlink:href.
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    setAttribute(root, "width", texture.attribute("width").value());
    setAttribute(root, "height", texture.attribute("height").value());

    // Must exist before anything is linked, since imports are appended to it.
    definitions_ = root.append_child("defs");
    imported_.clear();
    for (const pugi::xml_node style : sheet_.styles)
        importElement(style, sheet_);
    pugi::xml_node copy = root.append_copy(texture);
    // Without its position in the sheet, the texture lies at the origin of the new document.
    copy.remove_attribute("x");
    copy.remove_attribute("y");
    link(copy, sheet_);
    return document;
}

std::vector<std::filesystem::path> SvgLinker::filesRead() const {
    std::vector<std::filesystem::path> files;
    for (const auto& [file, source] : sources_)
        files.push_back(file);
    return files;
}

const SvgLinker::Source& SvgLinker::load(const std::filesystem::path& file) {
    // The normalised absolute path makes one entry of a file that is reached by different relative
    // paths.
    const auto [entry, isNew] = sources_.try_emplace(std::filesystem::absolute(file).lexically_normal());
    Source& source = entry->second;
    if (isNew) {
        source.file = entry->first;
        source.document = loadXml(source.file);
        // The count includes the new entry, so the second file gets "file2-".
        source.idPrefix = sources_.size() == 1 ? "" : fmt::format("file{}-", sources_.size());
        for (const pugi::xpath_node found : source.document.select_nodes("//*[@id]"))
            source.elements.emplace(found.node().attribute("id").value(), found.node());
        for (const pugi::xpath_node found : source.document.select_nodes("//style"))
            source.styles.push_back(found.node());
    }
    return source;
}

void SvgLinker::link(pugi::xml_node copy, const Source& source) {
    // Text can hold references too, such as url(#glow) in a style sheet.
    if (copy.type() != pugi::node_element)
        copy.set_value(linkUrls(copy.value(), source).c_str());
    for (pugi::xml_attribute attribute : copy.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id")
            attribute = (source.idPrefix + attribute.value()).c_str();
        else if (name == "href" || name == "xlink:href")
            attribute = import(attribute.value(), source).c_str();
        else
            attribute = linkUrls(attribute.value(), source).c_str();
    }
    for (const pugi::xml_node child : copy.children())
        link(child, source);
}

std::string SvgLinker::linkUrls(std::string text, const Source& source) {
    constexpr std::string_view opening = "url(";
    for (size_t start = 0; (start = text.find(opening, start)) != text.npos;) {
        start += opening.size();
        const size_t length = text.find(')', start) - start;
        std::string reference = text.substr(start, length);
        std::erase_if(reference, [](char letter) { return letter == '"' || letter == '\'' || letter == ' '; });
        // In a second file, url("#glow") becomes url(#file2-glow), without the quotes.
        text.replace(start, length, import(reference, source));
    }
    return text;
}

std::string SvgLinker::import(const std::string& reference, const Source& from) {
    const size_t hash = reference.find('#');
    if (hash == reference.npos)
        failBake("\"{}\" names no element", reference);
    // A path is relative to the file that contains the reference, which need not be the sheet.
    const Source& source = hash == 0 ? from : load(from.file.parent_path() / reference.substr(0, hash));
    const auto found = source.elements.find(reference.substr(hash + 1));
    if (found == source.elements.end())
        failBake("{} has no {}", source.file.filename().string(), reference.substr(hash));
    // The element may depend on the style sheets of its own file, so they come along.
    for (const pugi::xml_node style : source.styles)
        importElement(style, source);
    importElement(found->second, source);
    return "#" + source.idPrefix + found->first;
}

void SvgLinker::importElement(pugi::xml_node element, const Source& source) {
    // Noted as imported before it is linked, so that elements that refer to each other do not
    // recurse forever. A repeated reference adds no second copy.
    if (imported_.insert(element).second)
        link(definitions_.append_copy(element), source);
}

} // namespace tamblewick
