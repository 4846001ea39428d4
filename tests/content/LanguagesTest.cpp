/*
 * Checks that the languages can stand in for one another: each has a text for every key that is
 * used, and its font can draw those texts. Both tests read the baked files through `textsOf`,
 * which also reports a key that occurs twice.
 */
#include "content/BakedContent.h"
#include "engine/core/Text.h"

#include <set>

namespace tamblewick {
namespace {

struct Language {
    std::string code, file, font;
};

// The font is a path under `font/`. Four languages share one, which must therefore hold the glyphs
// of all four.
const Language languages[] = {
    {"en", "languageEN", "en/myFonts_0"},       {"de", "languageDE", "en/myFonts_0"},
    {"ru", "languageRU", "en/myFonts_0"},       {"tr", "languageTR", "en/myFonts_0"},
    {"zh-CN", "languageCN", "zh-CN/CN_FONT_0"}, {"zh-TW", "languageTW", "zh-TW/TW_FONT_0"},
};

class Languages : public BakedContent {
protected:
    static std::map<std::string, std::string> textsOf(const Language& language) {
        std::map<std::string, std::string> texts;
        // The document needs a name of its own, because the nodes in the loop point into it.
        const pugi::xml_document file = readXmlAsset("lan/" + language.code + "/" + language.file + ".xml");
        for (const pugi::xml_node entry : file.child("language").children()) {
            const std::string key = entry.attribute("key").value();
            EXPECT_TRUE(texts.emplace(key, entry.attribute("value").value()).second)
                << language.code << " repeats " << key;
        }
        return texts;
    }
};

TEST_F(Languages, AllHaveATextForTheSameKeysAndForEveryItem) {
    // Keys are collected from all languages first, so one that a single language has is demanded
    // of the others.
    std::set<std::string> keys;
    for (const Language& language : languages)
        for (const auto& [key, text] : textsOf(language))
            keys.insert(key);
    for (const ItemSpec* named : itemsOf({"Crop", "Item", "Entity", "Formula", "Animal", "Ranch", "Pet", "PetSkill"}))
        keys.insert(named->name);
    for (const ItemSpec* skill : itemsOf({"PetSkill"}))
        keys.insert(skill->name + "Detail");

    for (const Language& language : languages) {
        // Looking up an absent key with `[]` gives an empty text, so a missing entry and a blank
        // one fail alike.
        std::map<std::string, std::string> texts = textsOf(language);
        for (const std::string& key : keys)
            EXPECT_NE(texts[key], "") << language.code << " lacks " << key;
    }
}

TEST_F(Languages, EachFontHasTheGlyphsOfItsTextsInBothCases) {
    for (const Language& language : languages) {
        std::set<char32_t> glyphs{U'\n', U'\u00AD'}; // a soft hyphen has no glyph of its own
        const pugi::xml_document font = readXmlAsset("font/" + language.font + ".xml");
        for (const pugi::xml_node glyph : font.child("font").children("glyph"))
            glyphs.insert(glyph.attribute("code").as_uint());

        std::map<std::string, std::string> texts = textsOf(language);
        // Characters that come from formatted amounts rather than from a text are checked as one
        // more entry.
        texts["numbers and prices"] = "0123456789 +-/:%×.,$€£¥₽₺\u00A0";
        for (const auto& [key, text] : texts)
            for (const char32_t character : toCodePoints(text + toUpperCase(text, language.code)))
                EXPECT_TRUE(glyphs.contains(character))
                    << language.code << " " << key << ": " << toUtf8({&character, 1});
    }
}

} // namespace
} // namespace tamblewick
