#pragma once

#include "engine/display/Keyboard.h"
#include "engine/display/TextFormat.h"
#include "engine/ui/Widget.h"

namespace tamblewick {

class Quad;
class TextField;

/// One line of editable text. A tap gives it the keyboard; a text longer than the box scrolls to keep the caret in
/// view.
class TextInput : public Widget, private TextReceiver {
public:
    struct Rules {
        /// In characters, not bytes.
        std::size_t maxLength = 100;
        bool digitsOnly = false;
    };

    TextInput(TextFormat format, Rules rules);

    /// The player has typed or deleted, and this is the text now.
    Signal<std::string> changed;

    /// Without an input method's unfinished composition.
    std::string text() const;
    /// Takes the text whole, since the rules are for typing, and puts the caret at the end.
    void setText(std::string_view text);
    /// A frozen input takes neither the keyboard nor any typing.
    void setFrozen(bool frozen);
    bool isFrozen() const { return frozen_; }

protected:
    Size measureContent(Size room) override;
    void arrangeContent(const Rect& area) override;

private:
    void insertText(std::string_view text) override;
    void compose(std::string_view text) override;
    void pressKey(EditKey key) override;
    void focusLost() override;

    void focusAt(Point position);
    double widthOf(std::u32string_view text) const;
    /// Shows the change, and the caret without waiting for its next blink.
    void edited();

    Rules rules_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    double scroll_ = 0;
    bool focused_ = false;
    bool frozen_ = false;
    std::shared_ptr<Sprite> line_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Quad> underline_;
    std::shared_ptr<Quad> caretMark_;
    Timer blink_;
};

} // namespace tamblewick
