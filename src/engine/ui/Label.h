#pragma once

#include "engine/display/TextFormat.h"
#include "engine/ui/Widget.h"

namespace tamblewick {

class TextField;

/// A text that is as large as it needs, and shrinks where it has less room. In a wider box it stands where
/// `alignItems` says.
class Label : public Widget {
public:
    Label(std::string text, TextFormat format);

    const std::string& text() const;
    /// Costs nothing when the text is the same.
    void setText(std::string_view text);
    const TextFormat& format() const;
    /// Takes the font, size and colours; wrapping and alignment stay.
    void setFormat(TextFormat format);
    void setWrapped(Align lines);

protected:
    Size measureContent(Size room) override;
    void arrangeContent(const Rect& area) override;

private:
    Size measureText(double maxWidth) const;
    void forgetSizes();

    std::shared_ptr<TextField> field_;
    std::optional<Size> unwrapped_;
    /// The last wrapped size, which holds for any room from its own width to `wrappedAt_`.
    std::optional<Size> wrapped_;
    double wrappedAt_ = 0;
};

} // namespace tamblewick
