/*
 * Passes typed input to the focused receiver, holding the focused object alive during each call.
 */
#include "engine/display/Keyboard.h"

namespace tamblewick {

void Keyboard::setFocus(DisplayObject& object, TextReceiver& receiver) {
    if (focus().get() == &object)
        return;
    // `focusLost` on the previous receiver may remove this object, hence the hold here and the
    // stage check afterwards.
    const auto alive = object.shared_from_this();
    clearFocus();
    if (object.isOnStage()) {
        focus_ = alive;
        receiver_ = &receiver;
    }
}

void Keyboard::clearFocus() {
    // The focus is emptied first, so a nested `clearFocus` does nothing.
    if (const auto alive = std::exchange(focus_, {}).lock())
        receiver_->focusLost();
}

void Keyboard::insertText(std::string_view text) {
    if (const auto alive = focus())
        receiver_->insertText(text);
}

void Keyboard::compose(std::string_view text) {
    if (const auto alive = focus())
        receiver_->compose(text);
}

void Keyboard::pressKey(EditKey key) {
    if (const auto alive = focus())
        receiver_->pressKey(key);
}

} // namespace tamblewick
