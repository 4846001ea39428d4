/*
 * Implements what every node of the display tree shares: placement, visibility, lifetime and the
 * calls it wants from the stage. Transforms are combined by climbing the parent links. Wishes for
 * calls are remembered on the object, and reach the stage only while the object is on it.
 */
#include "engine/display/DisplayObject.h"

#include "engine/core/Memory.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace tamblewick {

void DisplayObject::alignPivot(double across, double down) {
    const Rect local = localBounds();
    pivot_ = {local.x + local.width * across, local.y + local.height * down};
}

// Written so that NaN, which fails the comparison, becomes 0.
void DisplayObject::setAlpha(double alpha) {
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible && parent_)
        parent_->childrenChanged();
}

Matrix DisplayObject::globalTransform() const {
    return parent_ ? parent_->globalTransform() * transform() : transform();
}

// If the climb meets `space`, the matrix is already complete. Otherwise it ends at the root, and
// the inverse of the other object's global transform leads back down.
Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    Matrix matrix;
    const DisplayObject* object = this;
    for (; object && object != &space; object = object->parent_)
        matrix = object->transform() * matrix;
    return (object ? matrix : space.globalTransform().inverted() * matrix).apply(localBounds());
}

DisplayObject* DisplayObject::pick(Point local, bool) {
    return localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::isShown() const {
    return onStage_ && visible_ && (!parent_ || parent_->isShown());
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

// Leaving the parent may drop the last owner, so the object holds itself until the remaining steps
// are done.
void DisplayObject::dispose() {
    const auto alive = keepAlive();
    removeFromParent();
    endLifetime();
    stopTweens();
}

Tween DisplayObject::tween(TweenPlan plan) {
    if (!tweenToken_)
        tweenToken_ = makePooled(char{});
    return Tweens::instance().start(*this, tweenToken_, std::move(plan));
}

void DisplayObject::invalidate() {
    want(Validate, true);
}

void DisplayObject::validateNow() {
    // The flag is cleared first, so that an `invalidate` from within `validate` counts as a new
    // request.
    if (!std::exchange(wanted_[Validate], false))
        return;
    const auto alive = keepAlive();
    validate();
}

void DisplayObject::wantEnterFrame(bool wanted) {
    want(EnterFrame, wanted);
}

void DisplayObject::wantAfterDraw(bool wanted) {
    want(AfterDraw, wanted);
}

// A wish made off the stage is only noted. `listed_` prevents a second enlistment, and withdrawing
// a wish leaves the object listed.
void DisplayObject::want(Call call, bool wanted) {
    wanted_[call] = wanted;
    if (wanted && onStage_ && !std::exchange(listed_[call], true))
        Stage::instance().enlist(*this, call);
}

void DisplayObject::followParent() {
    if (onStage_ == (parent_ && parent_->isOnStage()))
        return;
    onStage_ = !onStage_;
    if (onStage_) {
        // Replays the wishes noted while the object was off the stage.
        for (const Call call : {Validate, EnterFrame, AfterDraw})
            want(call, wanted_[call]);
        addedToStage();
    } else {
        if (Keyboard& keyboard = Stage::instance().keyboard(); keyboard.focus().get() == this)
            keyboard.clearFocus();
        removedFromStage();
    }
}

} // namespace tamblewick
