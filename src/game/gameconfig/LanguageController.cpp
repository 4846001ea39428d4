/*
 * Finds a language's description by its code, and holds the texts that the rest of the game asks
 * for by key. Documents are merged into one table, so texts from an earlier one remain unless a
 * later one replaces them.
 */
#include "game/gameconfig/LanguageController.h"

#include "engine/core/Trace.h"

#include <pugixml.hpp>

#include <algorithm>

namespace tamblewick {

const LanguageInfo& LanguageController::languageOf(std::string_view code) {
    const auto* language = std::ranges::find(LANGUAGES, code, &LanguageInfo::code);
    return language == std::end(LANGUAGES) ? LANGUAGES[0] : *language;
}

void LanguageController::setLanguageXML(std::string_view document) {
    pugi::xml_document xml;
    xml.load_buffer(document.data(), document.size());
    // An absent attribute reads as an empty string, so an entry without a value is stored empty
    // and getString then treats it as missing.
    for (const auto& entry : xml.document_element())
        texts_[entry.attribute("key").value()] = entry.attribute("value").value();
}

std::string LanguageController::getString(std::string_view key) const {
    // The find does not insert, so asking for an unknown key leaves the table unchanged.
    if (const auto entry = texts_.find(key); entry != texts_.end() && !entry->second.empty())
        return entry->second;
    trace("no language : " + std::string(key));
    return std::string(key);
}

std::string getString(std::string_view key) {
    return LanguageController::getInstance().getString(key);
}

} // namespace tamblewick
