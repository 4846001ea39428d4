/*
 * Measures, fits and draws text fields, mostly in a made-up fixed-width font whose sizes can be
 * worked out by hand. addFace puts that font into the shared FontBook, and a field that asks for
 * it earlier uses a fallback. The last test reads pixels instead.
 */
#include "engine/display/BitmapFont.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tamblewick {
namespace {

/// A face in which every character is half as wide as the size, so that at size 20 it takes 10 by 24.
void addFace() {
    // At size 20 a glyph advances 32 x 20 / 64 = 10, and the kerned pair Va loses 16 x 20 / 64 =
    // 5, which gives its width of 15.
    const auto font = std::make_shared<BitmapFont>(BitmapFont{std::make_shared<Page>(Page{64, 64}), 64, 76});
    for (const char32_t character : std::u32string(U"abV .确认。-"))
        font->glyphs[character] = {.cell = {0, 0, 32, 64}, .advance = 32};
    font->kerning[BitmapFont::pairKey('V', 'a')] = -16;
    FontBook::instance().add("even", font);
}

const TextFormat EVEN{.font = "even", .size = 20};

TEST(Text, BreaksLinesWhereTheScriptAllows) {
    TestStage test;
    addFace();
    // With a limit of 50, five characters fill a line. Blanks at a break do not count towards the
    // width. A full stop may not begin a line, so six characters split 4 and 2. A soft hyphen
    // shows, and takes its 10, where the line breaks at it.
    const struct {
        const char* text;
        double width;
        int lines;
    } cases[] = {{"", 0, 1},
                 {"Va", 15, 1},
                 {"aa bb", 50, 1},
                 {"aa ", 30, 1},
                 {"aaa   bbbb", 40, 2},
                 {"a\r\n\nb\x07", 10, 3},
                 {"确认确认确认确", 50, 2},
                 {"确认确认确。", 40, 2},
                 {"a\u00ADb", 20, 1},
                 {"aaaa\u00ADbbb", 50, 2}};
    for (const auto& [text, width, lines] : cases) {
        const Size size = TextField::measure(text, EVEN, 50);
        EXPECT_NEAR(size.width, width, 1e-6) << text;
        EXPECT_NEAR(size.height, 24 * lines, 1e-6) << text;
    }
}

TEST(Text, ShrinksBeforeItBreaksAWordAndIsCutBelowTheFloor) {
    TestStage test;
    addFace();
    // Twelve characters need 120, so they shrink to 100 / 120 = 0.83 although a second line has
    // room. Forty would need 0.25, so shrinking stops at 0.7 and the word is broken. Sixteen go
    // below that, to about 100 / 160 = 0.62, because two lines at 0.7 are higher than 24.
    const struct {
        Size box;
        std::size_t length;
        double shrink;
        bool cut;
    } cases[] = {{{100, 24}, 10, 1, false},    {{100, 12}, 5, 0.5, false},   {{100, 100}, 12, 0.83, false},
                 {{100, 24}, 16, 0.62, false}, {{100, 200}, 40, 0.7, false}, {{100, 24}, 500, 0.4, true}};
    for (const auto& [box, length, shrink, cut] : cases) {
        SCOPED_TRACE(length);
        const auto field = std::make_shared<TextField>(box, std::string(length, 'a'), EVEN);
        EXPECT_NEAR(field->fit().shrink, shrink, 0.03);
        EXPECT_EQ(field->fit().cut, cut);
        EXPECT_TRUE(field->localBounds().inflated(0.01).contains(field->textBounds()));
    }

    // The hyphen shown at a soft hyphen must fit too, or the line breaks at the one before.
    const auto hyphenated = std::make_shared<TextField>(Size{45, 72}, "aa\u00ADaa\u00ADbb", EVEN);
    // aaaa- would take 50 of 45, so the lines are aa- and aabb, 30 and 40 wide.
    EXPECT_EQ(hyphenated->fit().shrink, 1);
    EXPECT_FALSE(hyphenated->fit().cut);
    EXPECT_EQ(hyphenated->textBounds().width, 40);
}

TEST(Text, AutoSizeAndAlignmentFollowTheText) {
    TestStage test;
    addFace();
    const auto field = std::make_shared<TextField>(Size{60, 100}, "aaaa bbb", EVEN);
    field->setAlign(HAlign::Right, VAlign::Bottom);
    // The lines aaaa and bbb make 40 by 48, so x is 60 - 40 and y is 100 - 48.
    EXPECT_EQ(field->textBounds(), (Rect{20, 52, 40, 48}));
    field->setAutoSize(AutoSize::Vertical);
    EXPECT_EQ(field->size(), (Size{60, 48}));
    field->setAutoSize(AutoSize::Both);
    field->setText("aa");
    EXPECT_EQ(field->size(), (Size{20, 24}));
}

TEST(Text, FallsBackUntilTheFaceIsLoadedAndForAMissingGlyph) {
    TestStage test;
    const auto field = std::make_shared<TextField>(Size{100, 30}, "ab", EVEN);
    EXPECT_TRUE(field->fit().fellBack);
    addFace();
    EXPECT_FALSE(field->fit().fellBack);
    field->setText("abЖ");
    EXPECT_TRUE(field->fit().fellBack);
}

TEST(Text, HostileTextIsDrawnAndStaysInItsBox) {
    TestStage test({.screenSize = {200, 120}});
    const auto field = test.stage().add<TextField>(Size{120, 40}, "", TextFormat{.size = 24, .outline = 0xFF0000});
    field->setPosition(40, 40);
    std::string piled = "e";
    for (int count = 0; count < 300; ++count)
        piled += "\u0301";
    // The explicit length of 9 keeps the zero byte and the y after it in the string.
    for (const std::string& text :
         {std::string("<b>&x\xFF\xC3\0y", 9), std::string(100'000, 'W'), "a" + std::string(300, '\n'), piled,
          std::string("👨‍👩‍👧 مرحبا بالعالم \u202E确认 abc")}) {
        field->setText(text);
        const Pixels picture = test.screenshot();
        // The outline may overhang a little.
        const Rect box = field->bounds().inflated(4);
        int inside = 0;
        int outside = 0;
        // Whatever has less than full green counts as drawn, which relies on a background with
        // full green; the red outline has none.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                (box.contains(Point{1.0 * x, 1.0 * y}) ? inside : outside) += picture.at(x, y).green != 255;
        EXPECT_GT(inside, 0) << text.substr(0, 20);
        EXPECT_EQ(outside, 0) << text.substr(0, 20);
    }
}

} // namespace
} // namespace tamblewick
