#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/TextFormat.h"

#include <string_view>

namespace tamblewick {

struct TextLayout;

/// Which sides of a text field's box follow its text. With `Both` the lines still wrap at the width that was given.
enum class AutoSize { None, Vertical, Both };

/// What it took to get a text into its box.
struct TextFit {
    /// The size drawn over the size asked for.
    double shrink = 1;
    /// Even the smallest size was too large, so the text ends in an ellipsis.
    bool cut = false;
    /// A bitmap face was asked for, and the device font stands in.
    bool fellBack = false;
};

/// Plain text in a box. A text that is too large shrinks, and below a floor is cut. Untouchable by default.
class TextField : public DisplayObject {
public:
    TextField(Size box, std::string text, TextFormat format);
    ~TextField() override;

    /// The room that a text takes at its full size, wrapped at `maxWidth` when the format wraps.
    static Size measure(std::string_view text, const TextFormat& format, double maxWidth = 1e6);

    const std::string& text() const { return text_; }
    /// Costs nothing when the text is the same.
    void setText(std::string_view text);
    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    void setColour(Colour colour);
    void setAlign(HAlign horizontal, VAlign vertical = VAlign::Centre);

    /// The box, after auto-sizing.
    Size size() const;
    void setSize(Size box);
    void setAutoSize(AutoSize autoSize);

    /// Where the lines lie in the box.
    Rect textBounds() const;
    TextFit fit() const;

    Rect localBounds() const override;

protected:
    void draw(Renderer& renderer) const override;

private:
    const TextLayout& layout() const;

    Size box_;
    std::string text_;
    TextFormat format_;
    AutoSize autoSize_ = AutoSize::None;
    mutable std::unique_ptr<TextLayout> layout_;
    /// How many fonts were registered when the layout was made.
    mutable std::size_t fontRevision_ = 0;
};

} // namespace tamblewick
