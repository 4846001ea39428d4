/*
 * Turns touches into a pressed look and a `triggered` signal. The button follows one finger at a
 * time, looks pressed while that finger is over it, and fires on release or, if it repeats, from a
 * timer while held. `letGo` ends a press for release, a lost touch, a change of the enabled state
 * and removal from the stage alike.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Label.h"

namespace tamblewick {
namespace {

constexpr double PRESSED_SCALE = 0.94;
/// How far a finger may slip over the edge and still count as on the button.
constexpr double EDGE_SLACK = 12;
constexpr Milliseconds FIRST_REPEAT = 400;
constexpr Milliseconds NEXT_REPEAT = 60;

} // namespace

Button::Button(const WidgetPtr& face, Callback action)
    : Widget({face}), caption_(std::dynamic_pointer_cast<Label>(face)) {
    makeSolid();
    setTouchGroup(true);
    if (action)
        listen(triggered, std::move(action));
    listen(touched, [this](const TouchEvent& event) {
        for (const Touch& touch : event.all())
            handleTouch(touch);
    });
    listen(touchLost, [this](int id) {
        if (finger_ == id)
            letGo();
    });
}

void Button::setSkin(Texture skin, Texture disabledSkin) {
    skin_ = std::move(skin);
    disabledSkin_ = std::move(disabledSkin);
    showSkin();
}

void Button::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled)
        return;
    letGo();
    showSkin();
}

void Button::setText(std::string_view text) {
    if (caption_)
        caption_->setText(text);
}

void Button::removedFromStage() {
    letGo();
}

void Button::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && enabled_ && !finger_) {
        finger_ = touch.id;
        hasRepeated_ = false;
        if (repeats_)
            repeatAfter(FIRST_REPEAT);
    }
    if (finger_ != touch.id || touch.phase == TouchPhase::Hover)
        return;
    const bool over = localBounds().inflated(EDGE_SLACK).contains(globalToLocal(touch.position));
    if (touch.phase != TouchPhase::Ended)
        return showPressed(over);
    // The press ends before the action runs, so the action finds the button at rest, with no
    // finger or repeat pending.
    letGo();
    if (over && !hasRepeated_)
        trigger();
}

void Button::repeatAfter(Milliseconds delay) {
    repeat_ = after(delay, [this] {
        // Rearmed before the action runs, so that an action that ends the press also cancels the
        // next repeat.
        repeatAfter(NEXT_REPEAT);
        // While the finger is off the button the timer keeps running but nothing fires, so repeats
        // resume when it slides back.
        if (restingPose_) {
            hasRepeated_ = true;
            trigger();
        }
    });
}

void Button::trigger() {
    // The action may remove the screen around this button, yet the ancestors that it captured must
    // live until it returns.
    const auto held = holdAncestors();
    triggered.emit();
}

void Button::letGo() {
    finger_.reset();
    repeat_.cancel();
    showPressed(false);
}

void Button::showPressed(bool pressed) {
    if (pressed == restingPose_.has_value())
        return;
    if (pressed) {
        restingPose_ = Pose{pivot(), {scaleX(), scaleY()}};
        const Point centre = localBounds().centre();
        // Shifts the pivot so that shrinking leaves the centre in place: at scale 1, with centre
        // 50 and pivot 0, it becomes about -3.2, and (50 + 3.2) * 0.94 is again 50.
        setPivot(centre - (centre - pivot()) * (1 / PRESSED_SCALE));
        setScale(scaleX() * PRESSED_SCALE, scaleY() * PRESSED_SCALE);
    } else {
        setPivot(restingPose_->pivot);
        setScale(restingPose_->scale.x, restingPose_->scale.y);
        restingPose_.reset();
    }
}

void Button::showSkin() {
    if (skin_)
        setBackground(enabled_ || !disabledSkin_ ? skin_ : disabledSkin_);
    setFilter(enabled_ || disabledSkin_ ? Filter::none() : Filter::grey());
}

} // namespace tamblewick
