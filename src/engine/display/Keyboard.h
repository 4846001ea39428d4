#pragma once

#include "engine/display/DisplayObject.h"

#include <string_view>

namespace tamblewick {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What a display object implements to be typed into.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    /// Finished text. It replaces any composition.
    virtual void insertText(std::string_view text) = 0;
    /// The input method's unfinished text; empty when there is none any more.
    virtual void compose(std::string_view text) = 0;
    virtual void pressKey(EditKey key) = 0;
    /// Another has taken the focus, a finger came down elsewhere, or the object has left the stage.
    virtual void focusLost() = 0;
};

/// Sends what is typed to the one object that has the focus.
class Keyboard {
public:
    /// The receiver is the object itself or a part of it. An object that is not on the stage cannot take the focus.
    void setFocus(DisplayObject& object, TextReceiver& receiver);
    void clearFocus();
    /// Null when nothing has the focus.
    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }

    void insertText(std::string_view text);
    void compose(std::string_view text);
    void pressKey(EditKey key);

private:
    std::weak_ptr<DisplayObject> focus_;
    TextReceiver* receiver_ = nullptr;
};

} // namespace tamblewick
