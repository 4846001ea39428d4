#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace tamblewick {

/// A shared pointer to a widget whose modifiers chain, so that a screen can be written as one expression:
/// `row({icon, label.as(label_)}).gap(8).padding(12)`.
template <class T = Widget>
class Ui : public std::shared_ptr<T> {
public:
    Ui() = default;
    Ui(std::nullptr_t) {}
    template <std::derived_from<T> Derived>
    Ui(std::shared_ptr<Derived> widget) : std::shared_ptr<T>(std::move(widget)) {}

    /// Also keeps the widget in a member, to change it later.
    template <class Base>
    Ui as(std::shared_ptr<Base>& member) const {
        member = *this;
        return *this;
    }

    Ui width(double width) const { return set(&Layout::width, width); }
    Ui height(double height) const { return set(&Layout::height, height); }
    Ui size(double width, double height) const { return this->width(width).height(height); }
    Ui minWidth(double width) const { return set(&Layout::minSize, Size{width, layout().minSize.height}); }
    Ui minHeight(double height) const { return set(&Layout::minSize, Size{layout().minSize.width, height}); }
    Ui maxWidth(double width) const { return set(&Layout::maxSize, Size{width, layout().maxSize.height}); }
    Ui maxHeight(double height) const { return set(&Layout::maxSize, Size{layout().maxSize.width, height}); }

    /// Takes a share of the spare length of its row or column; in a column it also gives way first.
    Ui grow(double share = 1) const { return set(&Layout::grow, share); }
    /// Takes all the room that it is given: the width of its column, the height of its row, the whole of its stack.
    Ui fill() const { return align(Align::Fill, Align::Fill); }
    Ui alignX(Align align) const { return set(&Layout::alignX, align); }
    Ui alignY(Align align) const { return set(&Layout::alignY, align); }
    Ui align(Align x, Align y) const { return alignX(x).alignY(y); }
    Ui offset(double x, double y) const { return set(&Layout::offset, Point{x, y}); }
    /// Lies over its parent at that place without taking room: a badge, a tick, a corner button.
    Ui floating(Align x, Align y) const { return align(x, y).set(&Layout::floating, true); }

    Ui padding(double all) const { return padding(all, all); }
    Ui padding(double horizontal, double vertical) const {
        return padding({horizontal, vertical, horizontal, vertical});
    }
    Ui padding(Insets insets) const { return set(&Layout::padding, insets); }
    Ui gap(double gap) const { return set(&Layout::gap, gap); }
    Ui alignItems(Align align) const { return set(&Layout::alignItems, align); }
    Ui justify(Align align) const { return set(&Layout::justify, align); }

    Ui background(const Texture& skin) const { return call(&Widget::setBackground, skin); }
    Ui named(const std::string& name) const { return call(&Widget::setName, name); }
    Ui visible(bool visible) const { return call(&Widget::setVisible, visible); }
    Ui untouchable() const { return call(&Widget::setTouchable, false); }
    Ui greyed(bool grey = true) const { return call(&Widget::setFilter, grey ? Filter::grey() : Filter::none()); }
    /// For a label: breaks into lines in place of shrinking.
    Ui wrapped(Align lines = Align::Centre) const { return call(&T::setWrapped, lines); }
    /// For a picture: flipped left to right.
    Ui mirrored(bool mirrored = true) const { return call(&T::setMirrored, mirrored); }
    /// For a button.
    Ui enabled(bool enabled) const { return call(&T::setEnabled, enabled); }

private:
    const Layout& layout() const { return this->get()->layout(); }

    template <class Field, class Value>
    Ui set(Field Layout::*field, const Value& value) const {
        this->get()->editLayout().*field = value;
        return *this;
    }

    template <class Setter, class Value>
    Ui call(Setter setter, const Value& value) const {
        (this->get()->*setter)(value);
        return *this;
    }
};

template <class T, class... Arguments>
Ui<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

} // namespace tamblewick
