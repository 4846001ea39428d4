#pragma once

#include "engine/core/Current.h"

#include <map>
#include <string>
#include <string_view>

namespace tamblewick {

/// One of the six languages.
struct LanguageInfo {
    std::string_view code;
    std::string_view name;     ///< as the settings page lists it, in every language
    std::string_view document; ///< the name of its file in `lan/<code>/`
    std::string_view fontCode; ///< the folder in `font/`
    std::string_view fontFace;
};

/// The string table of the chosen language.
class LanguageController : public Singleton<LanguageController> {
public:
    static constexpr LanguageInfo LANGUAGES[] = {
        {"en", "English", "languageEN", "en", "myFonts_0"},
        {"de", "German", "languageDE", "en", "myFonts_0"},
        {"tr", "Turkish", "languageTR", "en", "myFonts_0"},
        {"ru", "Russian", "languageRU", "en", "myFonts_0"},
        {"zh-CN", "Simplified Chinese", "languageCN", "zh-CN", "CN_FONT_0"},
        {"zh-TW", "Traditional Chinese", "languageTW", "zh-TW", "TW_FONT_0"},
    };

    static LanguageController& getInstance() { return instance(); }

    /// The language of exactly that code; English for any other.
    static const LanguageInfo& languageOf(std::string_view code);

    /// Adds the texts of a language document; a key met again takes the later text.
    void setLanguageXML(std::string_view document);

    /// The key itself stands in for a missing or empty text.
    std::string getString(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

/// Short for `getString` of the run's string table.
std::string getString(std::string_view key);

} // namespace tamblewick
