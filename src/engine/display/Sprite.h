#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <optional>
#include <vector>

namespace tamblewick {

/// The container. It owns its children and draws them in order, the last on top.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    /// Makes a child and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        return addChild(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// Puts a child on top, taking it from the parent that it had.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, children_.size());
        return child;
    }

    /// An index beyond the end means the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Does nothing to an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    /// Removes the present children, the bottom one first, without disposing them.
    void removeChildren();
    void disposeChildren();
    void dispose() override;

    /// Walk a copy when the loop may change the list.
    const Children& children() const { return children_; }
    /// True for this object and all its descendants.
    bool contains(const DisplayObject& object) const { return object.isWithin(*this); }
    void setChildIndex(DisplayObject& child, std::size_t index);
    /// Orders the children by rising key; equal ones keep their order.
    void sortChildren(const std::function<double(const DisplayObject&)>& key);

    /// Nothing outside this local rectangle is drawn or touched, and the bounds end there.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    /// Within this local rectangle the container itself takes the touches that no child takes.
    void setTouchArea(std::optional<Rect> area) { touchArea_ = area; }
    /// Makes the container itself the target of the touches on its descendants, so that they may come and go mid-touch.
    void setTouchGroup(bool grouped) { touchGroup_ = grouped; }

    /// Round the visible children.
    Rect localBounds() const override;

protected:
    void draw(Renderer& renderer) const override;
    DisplayObject* pick(Point local, bool forTouch) override;
    /// A child was added, removed, shown or hidden. It must not change the tree.
    virtual void childrenChanged() {}

private:
    friend class DisplayObject;

    void followParent() override;
    /// Takes a child out of the list, and leaves it to the caller to tell it.
    std::shared_ptr<DisplayObject> detach(DisplayObject& child, bool staysOnStage);

    Children children_;
    std::optional<Rect> clip_;
    std::optional<Rect> touchArea_;
    bool touchGroup_ = false;
};

} // namespace tamblewick
