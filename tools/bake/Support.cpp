/*
 * Small helpers for text and XML that the other bake steps build on. Problems with files end in
 * failBake, so callers get either a usable result or an exception, and never have to test for an
 * error.
 */
#include "bake/Support.h"

#include <algorithm>
#include <fstream>

namespace tamblewick {

// With "," as separator, "a, b,,c" gives "a", "b" and "c": blanks around a piece go, and a piece
// of nothing but blanks is dropped.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separators) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator, the piece runs to the end of the text, and the next start
        // lies beyond it and ends the loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const size_t first = piece.find_first_not_of(blanks); first != piece.npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(blanks) + 1 - first));
        start = end + 1;
    }
    return pieces;
}

pugi::xml_document loadXml(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        failBake("cannot read {}", file.string());
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const std::string_view parsed = std::string_view(text).substr(0, result.offset);
        failBake("line {} of {}: {}", 1 + std::ranges::count(parsed, '\n'), file.filename().string(),
                 result.description());
    }
    return document;
}

void saveXml(const pugi::xml_document& document, const std::filesystem::path& file) {
    if (!document.save_file(file.c_str(), "  "))
        failBake("cannot write {}", file.string());
}

// Replaces a value that is already there, since XML forbids two attributes of one name on an
// element.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

pugi::xml_node appendElement(pugi::xml_node parent, const char* name,
                             std::initializer_list<std::pair<const char*, int>> attributes) {
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes)
        element.append_attribute(attribute) = value;
    return element;
}

} // namespace tamblewick
