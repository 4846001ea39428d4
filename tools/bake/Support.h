#pragma once

#include <fmt/core.h>
#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tamblewick {

/// Stops the bake with a message for whoever wrote the content.
template <typename... Args>
[[noreturn]] void failBake(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a step, and puts the name of what it worked on before the message of its failure.
template <typename Step>
auto within(std::string_view place, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        failBake("{}: {}", place, error.what());
    }
}

/// Takes over an object of a C library, with the function that frees it.
template <typename T, typename Release>
std::unique_ptr<T, Release> owned(T* object, Release release) {
    return {object, release};
}

/// The pieces of a text between any of the separators, trimmed, without the empty ones.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separators = " \t\r\n");

pugi::xml_document loadXml(const std::filesystem::path& file);
void saveXml(const pugi::xml_document& document, const std::filesystem::path& file);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);
/// Appends an element whose attributes are whole numbers.
pugi::xml_node appendElement(pugi::xml_node parent, const char* name,
                             std::initializer_list<std::pair<const char*, int>> attributes);

} // namespace tamblewick
