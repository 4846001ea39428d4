#include "engine/ui/Label.h"

#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

/// A label gives way to its neighbours down to this many times its font's size, so that it never vanishes.
constexpr double LEAST_WIDTH = 2.5;

} // namespace

Label::Label(std::string text, TextFormat format) {
    format.wrap = false;
    field_ = add<TextField>(Size{}, std::move(text), std::move(format));
    setTouchable(false);
}

const std::string& Label::text() const {
    return field_->text();
}

void Label::setText(std::string_view text) {
    if (text == field_->text())
        return;
    field_->setText(text);
    forgetSizes();
}

const TextFormat& Label::format() const {
    return field_->format();
}

void Label::setFormat(TextFormat format) {
    format.wrap = field_->format().wrap;
    field_->setFormat(std::move(format));
    forgetSizes();
}

void Label::setWrapped(Align lines) {
    TextFormat wrapping = format();
    wrapping.wrap = true;
    field_->setFormat(std::move(wrapping));
    editLayout().alignItems = lines;
}

Size Label::measureContent(Size room) {
    if (!unwrapped_)
        unwrapped_ = measureText(UNBOUNDED);
    const double width = std::max(room.width, LEAST_WIDTH * format().size);
    if (unwrapped_->width <= width || !format().wrap)
        return {std::min(unwrapped_->width, width), unwrapped_->height};
    if (!wrapped_ || width < wrapped_->width - ROUNDING_SLACK || width > wrappedAt_) {
        wrapped_ = measureText(width);
        wrapped_->width = std::min(wrapped_->width, width);
        wrappedAt_ = width;
    }
    return wrapped_->height <= room.height + ROUNDING_SLACK ? *wrapped_
                                                            : Size{width, std::max(room.height, unwrapped_->height)};
}

void Label::arrangeContent(const Rect& area) {
    const Align align = layout().alignItems;
    const HAlign lines = align == Align::Start ? HAlign::Left : align == Align::End ? HAlign::Right : HAlign::Centre;
    if (format().hAlign != lines)
        field_->setAlign(lines);
    if (field_->size() != area.size())
        field_->setSize(area.size());
    field_->setPosition(area.origin());
}

Size Label::measureText(double maxWidth) const {
    // An empty label keeps the height of a line, so that nothing jumps when its text arrives. The added unit keeps
    // rounding from shrinking or rewrapping a text that has exactly its own size.
    const Size size = TextField::measure(text().empty() ? " " : text(), format(), maxWidth);
    return {std::ceil(size.width) + 1, std::ceil(size.height) + 1};
}

void Label::forgetSizes() {
    unwrapped_.reset();
    wrapped_.reset();
    requestLayout();
}

} // namespace tamblewick
