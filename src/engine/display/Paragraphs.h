#pragma once

#include "engine/display/BitmapFont.h"
#include "engine/display/TextFormat.h"

namespace tamblewick {

/// A text measured in its font, ready to be broken into lines. All widths are those at font size 1.
class Paragraphs {
public:
    struct Line {
        std::size_t begin;
        std::size_t end;
        double width;
    };

    struct Lines {
        std::vector<Line> lines;
        double width = 0;
        bool brokeWord = false;
    };

    Paragraphs(std::string_view text, const TextFormat& format);

    /// Null for the device font.
    const std::shared_ptr<const BitmapFont>& font() const { return font_; }
    std::u32string_view characters(const Line& line) const;
    double advance(std::size_t index) const { return advances_[index]; }
    /// The text was longer than any field could show, and has lost its end.
    bool isAbridged() const { return abridged_; }

    Lines breakAt(double maxWidth);
    /// The line, shortened as far as needed and ending in an ellipsis.
    Line ellipsize(Line line, double maxWidth);

private:
    std::vector<double> measure(std::u32string_view text) const;
    Line lineOf(std::size_t begin, std::size_t end) const;
    /// The last character from `begin` on, and at most at `index`, at which a line may begin; `begin` for none.
    std::size_t lastBreak(std::size_t begin, std::size_t index) const;
    /// Whether the line from `begin` to a break at `next` fits, with the hyphen that a soft hyphen there shows.
    bool fitsHyphenated(std::size_t begin, std::size_t next, double maxWidth) const;
    double hyphenWidth() const;
    /// The line with a hyphen after it.
    Line hyphenate(Line line);
    void findBreaks();

    std::u32string text_;
    /// Of the text itself; the lines made up for showing lie behind it.
    std::size_t length_ = 0;
    bool abridged_ = false;
    bool bold_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<double> advances_;
    /// Whether a line may begin at each character; empty until a line has to be broken.
    std::vector<bool> mayBegin_;
};

} // namespace tamblewick
