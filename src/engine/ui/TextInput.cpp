/*
 * Edits one line of text held as code points, with the caret as an index into them. The keyboard's
 * calls change the text, the caret or the composition and end in edited(), which restarts the
 * blinking and asks for a layout. arrangeContent() then derives the shown string, the scroll and
 * the marks from that state. Typing and deleting emit changed, while setText() and compose() stay
 * silent.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Text.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

constexpr double MARK_THICKNESS = 2;
constexpr Milliseconds BLINK = 500;

// Besides the ASCII control characters this covers 0x7F to 0x9F and the Unicode line and paragraph
// separators, so pasted line breaks cannot get into the single line.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

} // namespace

TextInput::TextInput(TextFormat format, Rules rules) : rules_(rules), line_(add<Sprite>()) {
    format.wrap = false;
    format.hAlign = HAlign::Left;
    field_ = line_->add<TextField>(Size{}, "", format);
    underline_ = line_->add<Quad>(Size{}, format.colour);
    caretMark_ = line_->add<Quad>(Size{MARK_THICKNESS, format.size * 1.1}, format.colour);
    caretMark_->setAlpha(0);
    makeSolid();
    setTouchGroup(true);
    listen(touched, [this](const TouchEvent& event) {
        const Touch* touch = event.first(TouchPhase::Ended);
        if (touch && !frozen_ && localBounds().contains(globalToLocal(touch->position)))
            focusAt(line_->globalToLocal(touch->position));
    });
}

std::string TextInput::text() const {
    return toUtf8(text_);
}

void TextInput::setText(std::string_view text) {
    text_ = toCodePoints(text);
    caret_ = text_.size();
    composition_.clear();
    edited();
}

void TextInput::setFrozen(bool frozen) {
    frozen_ = frozen;
    // The keyboard is released only if this input has it, so that freezing one input does not take
    // it from another.
    if (frozen && focused_)
        Stage::instance().keyboard().clearFocus();
}

Size TextInput::measureContent(Size) {
    // The natural width is 0 however long the text is, so the layout has to supply one by a fixed
    // or least width or by filling.
    return {0, caretMark_->size().height};
}

void TextInput::arrangeContent(const Rect& area) {
    const std::u32string before = text_.substr(0, caret_);
    const std::u32string shown = before + composition_ + text_.substr(caret_);
    const double width = widthOf(shown);
    const double caretX = widthOf(before + composition_);
    const double view = std::max(0.0, area.width - MARK_THICKNESS);
    // Moves the scroll no further than the caret needs, then closes any gap after the text. With a
    // view of 100, a text of 300 and the caret at 250, a scroll of 0 becomes 150. If the text is
    // then cut to 180 with the caret at its end, the scroll drops to 80.
    scroll_ = focused_ ? std::min(std::clamp(scroll_, caretX - view, caretX), std::max(0.0, width - view)) : 0;

    // The field is higher than the box, so that tall scripts are not shrunk.
    const double height = size().height + field_->format().size;
    field_->setText(toUtf8(shown));
    field_->setSize({width + field_->format().size, height});
    field_->setY(-height / 2);
    line_->setPosition(area.x - scroll_, area.centre().y);
    // The clip is in the line's own coordinates, so it starts at scroll_ to cancel the shift made
    // above.
    line_->setClip(Rect{scroll_, -size().height / 2, area.width, size().height});
    caretMark_->setPosition(caretX, -caretMark_->size().height / 2);
    underline_->setPosition(widthOf(before), caretMark_->size().height / 2);
    underline_->setSize({caretX - underline_->x(), MARK_THICKNESS});
}

void TextInput::insertText(std::string_view text) {
    const std::size_t former = text_.size();
    composition_.clear();
    for (const char32_t character : toCodePoints(text)) {
        const bool allowed = rules_.digitsOnly ? character >= U'0' && character <= U'9' : !isControl(character);
        // Characters beyond the limit are dropped one by one and the earlier ones stay. A longer
        // text from setText() is not cut, but takes no typing until it is short enough.
        if (allowed && text_.size() < rules_.maxLength)
            text_.insert(caret_++, 1, character);
    }
    edited();
    if (text_.size() != former)
        changed.emit(toUtf8(text_));
}

void TextInput::compose(std::string_view text) {
    composition_ = toCodePoints(text);
    edited();
}

void TextInput::pressKey(EditKey key) {
    // While it composes, the keys are the input method's.
    if (!composition_.empty())
        return;
    const std::size_t former = text_.size();
    switch (key) {
    case EditKey::Backspace:
        if (caret_ > 0)
            text_.erase(--caret_, 1);
        break;
    case EditKey::Delete:
        // With the caret at the end this erases nothing, which is valid as long as caret_ never
        // exceeds the length.
        text_.erase(caret_, 1);
        break;
    case EditKey::Left:
        caret_ -= caret_ > 0 ? 1 : 0;
        break;
    case EditKey::Right:
        caret_ = std::min(caret_ + 1, text_.size());
        break;
    case EditKey::Home:
        caret_ = 0;
        break;
    case EditKey::End:
        caret_ = text_.size();
        break;
    case EditKey::Enter:
        Stage::instance().keyboard().clearFocus();
        break;
    }
    edited();
    // Moving the caret leaves the length alone, so only a real deletion is reported.
    if (text_.size() != former)
        changed.emit(toUtf8(text_));
}

void TextInput::focusLost() {
    focused_ = false;
    composition_.clear();
    edited();
}

void TextInput::focusAt(Point position) {
    Stage::instance().keyboard().setFocus(*this, *this);
    focused_ = isOnStage();
    const auto miss = [&](std::size_t caret) { return std::abs(widthOf(text_.substr(0, caret)) - position.x); };
    caret_ = 0;
    // Walks to the gap nearest the tap. With gaps at 0, 10 and 20 and a tap at 14, the misses are
    // 14, 4 and 6, so it stops at 1. An equal miss moves on, which also passes characters of no
    // width.
    while (caret_ < text_.size() && miss(caret_ + 1) <= miss(caret_))
        ++caret_;
    edited();
}

double TextInput::widthOf(std::u32string_view text) const {
    // A text's measure leaves out its trailing blanks, which the caret must pass.
    const auto measure = [this](const std::string& measured) {
        return TextField::measure(measured, field_->format()).width;
    };
    // The bar makes blanks count: if "a |" measures 17 and "|" 4, then "a " is 13 wide.
    return text.empty() ? 0 : std::max(0.0, measure(toUtf8(text) + "|") - measure("|"));
}

void TextInput::edited() {
    caretMark_->setAlpha(focused_ ? 1 : 0);
    // Dropping the old timer keeps two from toggling the caret at once, and the new one leaves it
    // solid during steady typing.
    blink_.cancel();
    if (focused_)
        blink_ = every(BLINK, [this] { caretMark_->setAlpha(1 - caretMark_->alpha()); });
    requestLayout();
}

} // namespace tamblewick
