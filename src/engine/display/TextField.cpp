/*
 * Shows a text through a layout that is made only when needed. The setters drop the layout when a
 * value really changes, and `layout` makes a new one for the next drawing or measurement. Changing
 * several properties in a row thus costs one layout at most.
 */
#include "engine/display/TextField.h"

#include "engine/display/Renderer.h"
#include "engine/display/TextLayout.h"

namespace tamblewick {

TextField::TextField(Size box, std::string text, TextFormat format)
    : box_(box), text_(std::move(text)), format_(std::move(format)) {
    setTouchable(false);
}

TextField::~TextField() = default;

Size TextField::measure(std::string_view text, const TextFormat& format, double maxWidth) {
    // With `Both` the height of 0 does not limit the text, and a width of 0 would not either.
    return TextLayout(text, format, {maxWidth, 0}, AutoSize::Both).box;
}

void TextField::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layout_.reset();
}

void TextField::setFormat(TextFormat format) {
    if (format == format_)
        return;
    format_ = std::move(format);
    layout_.reset();
}

void TextField::setColour(Colour colour) {
    // Painted lines are drawn without a tint and carry their colour in the picture, so a new
    // colour needs a new layout.
    if (std::exchange(format_.colour, colour) != colour)
        layout_.reset();
}

void TextField::setAlign(HAlign horizontal, VAlign vertical) {
    TextFormat format = format_;
    format.hAlign = horizontal;
    format.vAlign = vertical;
    setFormat(std::move(format));
}

Size TextField::size() const {
    return autoSize_ == AutoSize::None ? box_ : layout().box;
}

void TextField::setSize(Size box) {
    if (std::exchange(box_, box) != box)
        layout_.reset();
}

void TextField::setAutoSize(AutoSize autoSize) {
    if (std::exchange(autoSize_, autoSize) != autoSize)
        layout_.reset();
}

Rect TextField::textBounds() const {
    return layout().bounds;
}

TextFit TextField::fit() const {
    return layout().fit;
}

Rect TextField::localBounds() const {
    const Size box = size();
    return {0, 0, box.width, box.height};
}

const TextLayout& TextField::layout() const {
    const std::size_t revision = FontBook::instance().revision();
    // The exchange stands first so that it always runs; after `!layout_` it could be skipped, and
    // the next call would set the same text again.
    if (std::exchange(fontRevision_, revision) != revision || !layout_)
        layout_ = std::make_unique<TextLayout>(text_, format_, box_, autoSize_);
    return *layout_;
}

void TextField::draw(Renderer& renderer) const {
    const TextLayout& set = layout();
    // All outlines come before all faces, so that no outline covers a neighbouring glyph.
    if (format_.outline)
        for (const auto& glyph : set.glyphs)
            renderer.drawGlyph(*set.font->page, glyph.source->outline, glyph.place, *format_.outline);
    for (const auto& glyph : set.glyphs)
        renderer.drawGlyph(*set.font->page, glyph.source->cell, glyph.place, format_.colour);
    for (const auto& line : set.paintedLines)
        renderer.drawPicture(line.picture, line.place);
}

} // namespace tamblewick
