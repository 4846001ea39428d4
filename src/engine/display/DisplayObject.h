#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/display/Touch.h"
#include "engine/display/Tween.h"

#include <string>

namespace tamblewick {

class Renderer;
class Sprite;

/// A look given to an object and all its descendants.
struct Filter {
    enum class Kind { None, Grey, Glow };
    Kind kind = Kind::None;
    Colour colour = 0;

    static Filter none() { return {}; }
    static Filter grey() { return {Kind::Grey}; }
    static Filter glow(Colour colour) { return {Kind::Glow, colour}; }
    bool operator==(const Filter&) const = default;
};

/// A node of the display tree, always made by `make_shared`. Whatever calls into it (a touch, a frame, a tween, one of
/// its own subscriptions or timers) keeps it alive meanwhile, so its handlers may capture `this` and change the tree.
class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    /// Bubbles from the touched object up to the stage. A touch whose target leaves the stage goes nowhere after that.
    Signal<TouchEvent> touched;
    /// The touch of this id will not end here: an ancestor has captured it, it was cancelled, or the descendant that it
    /// began on has left the stage. An object that has itself left the stage is not told.
    Signal<int> touchLost;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(double x, double y) { position_ = {x, y}; }

    /// The local point that lies at the position, and about which the object is scaled and turned.
    Point pivot() const { return pivot_; }
    void setPivot(Point pivot) { pivot_ = pivot; }
    void setPivot(double x, double y) { pivot_ = {x, y}; }
    /// Puts the pivot at these fractions of the present bounds: (0.5, 1) is the bottom centre.
    void alignPivot(double across = 0.5, double down = 0.5);

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    /// A negative factor mirrors.
    void setScale(double x, double y) { scale_ = {x, y}; }
    /// Clockwise, in degrees.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// An untouchable object lets touches through, and so do its descendants.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    Filter filter() const { return filter_; }
    void setFilter(Filter filter) { filter_ = filter; }

    virtual Rect localBounds() const = 0;
    /// In the parent's space.
    Rect bounds() const { return transform().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    Rect boundsIn(const DisplayObject& space) const;
    Rect globalBounds() const { return globalTransform().apply(localBounds()); }

    /// From the local space to the parent's.
    Matrix transform() const { return Matrix::placing(position_, scale_, rotation_, pivot_); }
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().apply(global); }

    /// The object that a finger at this local point would touch, or null.
    DisplayObject* hitTest(Point local) { return visible_ && touchable_ ? pick(local, true) : nullptr; }
    /// Whether the rectangle of any visible picture, less its transparent margins, holds this local point, touchable or
    /// not.
    bool picturesContain(Point local) { return visible_ && pick(local, false); }

    Sprite* parent() const { return parent_; }
    bool isOnStage() const { return onStage_; }
    /// On the stage, and visible with all its ancestors.
    bool isShown() const;
    /// True for the object itself too.
    bool isWithin(const DisplayObject& ancestor) const;
    /// Destroys the object, unless something else holds it or is calling it.
    void removeFromParent();
    /// Leaves the parent, ends the subscriptions, timers and tweens, and disposes the children.
    virtual void dispose();

    /// Runs whether or not the object is on the stage, and ends with the object.
    Tween tween(TweenPlan plan);
    void stopTweens() { tweenToken_.reset(); }

    /// Asks for one call of `validate` before the object is next touched or drawn. A constructor may ask.
    void invalidate();
    /// Runs a pending `validate` at once, on the stage or off it.
    void validateNow();

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    DisplayObject() = default;

    std::shared_ptr<const void> keepAlive() const override { return weak_from_this().lock(); }

    /// Parents hear before their children. Moving between two parents on the stage calls neither.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    virtual void validate() {}

    /// `enterFrame` runs before each frame while the object is on the stage.
    void wantEnterFrame(bool wanted);
    virtual void enterFrame() {}
    /// `afterDraw` runs after each frame while the object `isShown`, even outside the screen.
    void wantAfterDraw(bool wanted);
    virtual void afterDraw() {}

    /// Hands the object's pictures, in local space, to the renderer. It must not change the tree.
    virtual void draw(Renderer& renderer) const = 0;
    /// The topmost object at a local point; by default this one, anywhere within its bounds.
    virtual DisplayObject* pick(Point local, bool forTouch);

private:
    friend class Renderer;
    friend class Sprite;
    friend class Stage;

    /// The calls that an object can ask of the stage.
    enum Call { Validate, EnterFrame, AfterDraw, CALL_COUNT };

    void want(Call call, bool wanted);
    /// Brings `isOnStage` into line with the parent's, here and below.
    virtual void followParent();

    Point position_;
    Point pivot_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    Filter filter_;
    bool visible_ = true;
    bool touchable_ = true;
    bool onStage_ = false;
    bool wanted_[CALL_COUNT] = {};
    bool listed_[CALL_COUNT] = {};
    Sprite* parent_ = nullptr;
    std::shared_ptr<const void> tweenToken_;
    std::string name_;
};

} // namespace tamblewick
