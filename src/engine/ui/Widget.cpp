/*
 * Lays out a tree of boxes in two steps: measure() finds the size that a widget wants within a
 * room, and placeIn() scales, aligns and arranges it in its slot, which places its children in
 * turn. A change marks the topmost widget, and validate() or layoutNow() starts the work from
 * there. The flags needsLayout_ and layingOut_ therefore count only on the root, while each widget
 * keeps its own size_ and fit_.
 */
#include "engine/ui/Widget.h"

#include "engine/display/NineSliceImage.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// Content that is built during a layout asks for another; this bounds a widget that would do so for ever.
constexpr int MAX_PASSES = 8;

// Wanting 200 in a room of 100 gives 0.5. The floor of 0.01 keeps the factor above zero in an
// empty room, because placeIn() divides by it.
double fitFactor(double wanted, double room) {
    return wanted > room + ROUNDING_SLACK ? std::max(room / wanted, 0.01) : 1;
}

} // namespace

Widget::Widget(const Widgets& content) {
    for (const auto& child : content)
        append(child);
}

Layout& Widget::editLayout() {
    requestLayout();
    return layout_;
}

void Widget::setBackground(const Texture& skin) {
    if (!background_) {
        background_ = std::make_shared<NineSliceImage>();
        background_->setTouchable(false);
        addChildAt(background_, 0);
    }
    background_->setTexture(skin);
    background_->setVisible(static_cast<bool>(skin));
}

void Widget::append(const WidgetPtr& child) {
    if (child)
        addChild(child);
}

void Widget::setContent(const WidgetPtr& child) {
    // Goes through a copy, since removing a child changes the list that children() returns.
    for (const auto& former : std::vector(children()))
        if (former != child && dynamic_cast<Widget*>(former.get()))
            former->removeFromParent();
    append(child);
}

Size Widget::measure(Size room) {
    prepare();
    // With both sides fixed the content is not measured at all, though prepare() has still run.
    if (layout_.width && layout_.height)
        return {*layout_.width, *layout_.height};
    const Insets& padding = layout_.padding;
    const Size frame{padding.left + padding.right, padding.top + padding.bottom};
    room = {layout_.width.value_or(std::min(room.width, layout_.maxSize.width)),
            layout_.height.value_or(std::min(room.height, layout_.maxSize.height))};
    const Size content =
        measureContent({std::max(0.0, room.width - frame.width), std::max(0.0, room.height - frame.height)});
    // The least size gives way to the room, but the natural size does not. With 60 available, a
    // natural 50 and a least 80 give 60, whereas a natural 90 stays 90 and is left for placeIn()
    // to scale down. The most is applied last and wins over both.
    const auto bounded = [](double natural, double least, double most, double available) {
        return std::min(most, std::max(natural, std::min(least, available)));
    };
    return {layout_.width.value_or(
                bounded(content.width + frame.width, layout_.minSize.width, layout_.maxSize.width, room.width)),
            layout_.height.value_or(
                bounded(content.height + frame.height, layout_.minSize.height, layout_.maxSize.height, room.height))};
}

void Widget::placeIn(const Rect& slot, Align alignX, Align alignY) {
    alignX = layout_.alignX.value_or(alignX);
    alignY = layout_.alignY.value_or(alignY);
    Size size = measure({slot.width, slot.height});
    // The tighter side sets one factor for both, so the proportions are kept.
    const double fit = std::min(fitFactor(size.width, slot.width), fitFactor(size.height, slot.height));
    // Filling is reckoned before scaling: in a slot of 100 with a factor of 0.5 the width becomes
    // 200, which is drawn 100 wide.
    if (alignX == Align::Fill && !layout_.width)
        size.width = std::min(slot.width / fit, layout_.maxSize.width);
    if (alignY == Align::Fill && !layout_.height)
        size.height = std::min(slot.height / fit, layout_.maxSize.height);
    // The scale is written only when the factor changes, so one set from outside, such as by a
    // tween, outlasts a layout that fits as before.
    if (std::exchange(fit_, fit) != fit)
        setScale(fit);
    setPosition(layout_.offset + Point{slot.x + (slot.width - size.width * fit) * leadingShare(alignX),
                                       slot.y + (slot.height - size.height * fit) * leadingShare(alignY)});
    arrange(size);
}

void Widget::layoutNow() {
    Widget& top = root();
    if (top.layingOut_)
        return;
    // Holds a shared root during the passes, so that it still exists when layingOut_ is reset,
    // even if the layout drops its other owners.
    const auto alive = top.weak_from_this().lock();
    top.layingOut_ = true;
    // The mark is cleared before each pass, so a request made during the pass sets it again and
    // brings another one.
    for (int pass = 0; pass < MAX_PASSES && std::exchange(top.needsLayout_, false); ++pass)
        top.arrange(top.measure({UNBOUNDED, UNBOUNDED}));
    top.layingOut_ = false;
}

Size Widget::measureContent(Size room) {
    Size largest{0, 0};
    for (const auto& child : flow()) {
        const Size size = child->measure(room);
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

void Widget::arrangeContent(const Rect& area) {
    for (const auto& child : flow())
        child->placeIn(area, layout_.alignItems, layout_.alignItems);
}

void Widget::requestLayout() {
    Widget& top = root();
    top.needsLayout_ = true;
    // During a layout the loop in layoutNow() picks up the mark by itself.
    if (!top.layingOut_)
        top.invalidate();
}

Widgets Widget::flow() const {
    return visibleChildren(false);
}

std::vector<std::shared_ptr<DisplayObject>> Widget::holdAncestors() {
    std::vector<std::shared_ptr<DisplayObject>> held;
    for (DisplayObject* object = this; object; object = object->parent())
        held.push_back(object->weak_from_this().lock());
    return held;
}

void Widget::addedToStage() {
    requestLayout();
}

void Widget::childrenChanged() {
    requestLayout();
}

void Widget::validate() {
    layoutNow();
}

Widget& Widget::root() {
    auto* above = dynamic_cast<Widget*>(parent());
    return above ? above->root() : *this;
}

Widgets Widget::visibleChildren(bool floating) const {
    Widgets found;
    for (const auto& child : children())
        if (auto widget = std::dynamic_pointer_cast<Widget>(child))
            if (widget->isVisible() && widget->layout_.floating == floating)
                found.push_back(std::move(widget));
    return found;
}

void Widget::arrange(Size size) {
    size_ = size;
    if (background_)
        background_->setSize(size);
    const bool takesTouches = solid_ || (background_ && background_->isVisible());
    setTouchArea(takesTouches ? std::optional(localBounds()) : std::nullopt);
    const Insets& padding = layout_.padding;
    arrangeContent({padding.left, padding.top, std::max(0.0, size.width - padding.left - padding.right),
                    std::max(0.0, size.height - padding.top - padding.bottom)});
    // Floating children come after the content and get the whole box, padding included. They play
    // no part in measureContent(), so they cannot enlarge their parent.
    for (const auto& child : visibleChildren(true))
        child->placeIn({0, 0, size.width, size.height}, Align::Centre, Align::Centre);
}

} // namespace tamblewick
