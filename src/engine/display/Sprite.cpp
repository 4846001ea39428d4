/*
 * Keeps an ordered list of children and passes drawing, touches, disposal and changes of stage
 * down to them. A child leaves its parent through `detach`, which changes the list and the parent
 * link; `followParent` tells the child only once both are consistent again. Drawing runs from the
 * first child to the last and picking from the last to the first, so the child drawn on top is hit
 * first.
 */
#include "engine/display/Sprite.h"

#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <cassert>

namespace tamblewick {

Sprite::~Sprite() {
    endLifetime();
    // Others may still hold a child, whose pointer to this parent would then dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller may hand in an entry of the list that it leaves.
void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    assert(child && !isWithin(*child));
    if (child->parent_)
        child->parent_->detach(*child, isOnStage());
    child->parent_ = this;
    // The index counts without the child, which may just have left this very list: moved to the
    // top of three, it comes with index 3, clamped to 2.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    childrenChanged();
    child->followParent();
}

std::shared_ptr<DisplayObject> Sprite::detach(DisplayObject& child, bool staysOnStage) {
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& c) { return c.get() == &child; });
    if (found == children_.rend())
        return nullptr;
    // A child that only moves from one place on the stage to another keeps its touches.
    if (child.onStage_ && !staysOnStage)
        Stage::instance().fingers().abandon(child);
    auto detached = std::move(*found);
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    childrenChanged();
    return detached;
}

void Sprite::removeChild(DisplayObject& child) {
    if (const auto removed = detach(child, false))
        removed->followParent();
}

void Sprite::removeChild(const std::shared_ptr<DisplayObject>& child) {
    if (child)
        removeChild(*child);
}

void Sprite::removeChildren() {
    const auto alive = keepAlive();
    for (const auto& child : Children(children_))
        removeChild(*child);
}

void Sprite::disposeChildren() {
    const auto alive = keepAlive();
    const Children children = children_;
    // The top one first, over a copy; a child that an earlier call has moved elsewhere is left
    // alone.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->parent_ == this)
            (*child)->dispose();
}

void Sprite::dispose() {
    const auto alive = keepAlive();
    DisplayObject::dispose();
    disposeChildren();
}

void Sprite::followParent() {
    // Nothing to do when the state already matches, as after a move within the stage. Otherwise
    // this object changes first, because the children compare themselves with it.
    if (isOnStage() == (parent() && parent()->isOnStage()))
        return;
    DisplayObject::followParent();
    for (const auto& child : Children(children_))
        child->followParent();
}

void Sprite::setChildIndex(DisplayObject& child, std::size_t index) {
    if (child.parent_ == this)
        addChildAt(child.shared_from_this(), index);
}

void Sprite::sortChildren(const std::function<double(const DisplayObject&)>& key) {
    // An insertion sort: it allocates nothing, and the children are nearly always nearly in order.
    const auto keyOf = [&](const std::shared_ptr<DisplayObject>& child) { return key(*child); };
    double highest = children_.empty() ? 0 : keyOf(children_.front());
    for (auto child = children_.begin(); child != children_.end(); ++child) {
        const double own = keyOf(*child);
        // `highest` is the key of the last child in the sorted part. For keys 1, 3, 2 the 2 is
        // below 3 and is rotated in before it; an equal key stays behind its equals.
        if (own < highest)
            std::rotate(std::ranges::upper_bound(children_.begin(), child, own, {}, keyOf), child, child + 1);
        else
            highest = own;
    }
}

Rect Sprite::localBounds() const {
    std::optional<Rect> all = touchArea_;
    for (const auto& child : children_) {
        const Rect bounds = child->visible_ ? child->bounds() : Rect{};
        if (bounds.width > 0 || bounds.height > 0)
            all = all ? all->united(bounds) : bounds;
    }
    return all && clip_ ? all->intersection(*clip_) : all.value_or(Rect{});
}

void Sprite::draw(Renderer& renderer) const {
    if (clip_ && !renderer.clipTo(*clip_))
        return;
    for (const auto& child : children_)
        renderer.drawObject(*child);
}

DisplayObject* Sprite::pick(Point local, bool forTouch) {
    if (clip_ && !clip_->contains(local))
        return nullptr;
    for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
        DisplayObject& child = **each;
        // A pick that is not for a touch also finds untouchable children.
        if (child.visible_ && (child.touchable_ || !forTouch))
            if (DisplayObject* hit = child.pick(child.transform().inverted().apply(local), forTouch))
                return touchGroup_ ? this : hit;
    }
    return forTouch && touchArea_ && touchArea_->contains(local) ? this : nullptr;
}

} // namespace tamblewick
