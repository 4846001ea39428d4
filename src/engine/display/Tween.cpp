/*
 * Moves properties of display objects over time. Starting a tween puts its state in a running
 * list, and each advance compares the run clock with the time of creation, sets the planned
 * properties and then drops the states whose lifetime has expired. That weak pointer is the one
 * sign of life: the owner's end, a stop and completion all come down to its expiry.
 */
#include "engine/display/Tween.h"

#include "engine/core/Memory.h"
#include "engine/display/DisplayObject.h"

#include <cmath>

namespace tamblewick {

double ease(Easing easing, double ratio) {
    const auto cubic = [](double t) { return t * t * t; };
    const auto back = [](double t) { return t * t * (2.70158 * t - 1.70158); };
    const auto out = [](auto in, double t) { return 1 - in(1 - t); };
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::EaseIn:
        return cubic(ratio);
    case Easing::EaseOut:
        return out(cubic, ratio);
    case Easing::EaseInOutBack:
        // At 0.25 this is back(0.5) / 2, about -0.044, so the value first draws away from its
        // goal. At 0.75 it mirrors that with about 1.044.
        return ratio < 0.5 ? back(2 * ratio) / 2 : (1 + out(back, 2 * ratio - 1)) / 2;
    }
    return ratio;
}

struct Tween::State {
    struct Start {
        Point position;
        Point scale;
        double alpha;
        double rotation;
    };

    // A bare reference, so it is touched only after `lifetime` has been found alive.
    DisplayObject& target;
    std::weak_ptr<const void> lifetime;
    TweenPlan plan;
    Milliseconds createdAt;
    std::optional<Start> start;

    void advance(Milliseconds now);
    void show(double ratio);
};

void Tween::State::advance(Milliseconds now) {
    const double elapsed = static_cast<double>(now - createdAt) - std::round(plan.delay * 1000);
    if (lifetime.expired() || elapsed < 0)
        return;
    // A setter or callback may drop the last owner of the target, so this holds it until the
    // method returns.
    const auto alive = target.shared_from_this();
    if (!start)
        start = {target.position(), {target.scaleX(), target.scaleY()}, target.alpha(), target.rotation()};
    const double duration = std::round(plan.seconds * 1000);
    // A duration of 0 is done at once, which keeps the division below from dividing by zero.
    const bool done = !(elapsed < duration);
    show(done ? 1 : ease(plan.easing, elapsed / duration));
    // `onUpdate` may have stopped the tween or ended its owner, and then `onComplete` must not
    // run.
    if (!done || lifetime.expired())
        return;
    // Reset first, so that the tween no longer counts as running inside its own `onComplete`.
    lifetime.reset();
    if (plan.onComplete)
        plan.onComplete();
}

void Tween::State::show(double ratio) {
    if (plan.x)
        target.setX(std::lerp(start->position.x, *plan.x, ratio));
    if (plan.y)
        target.setY(std::lerp(start->position.y, *plan.y, ratio));
    if (plan.alpha)
        target.setAlpha(std::lerp(start->alpha, *plan.alpha, ratio));
    if (plan.scale)
        target.setScale(std::lerp(start->scale.x, *plan.scale, ratio), std::lerp(start->scale.y, *plan.scale, ratio));
    if (plan.rotation)
        target.setRotation(std::lerp(start->rotation, *plan.rotation, ratio));
    if (plan.onUpdate)
        plan.onUpdate(ratio);
}

void Tween::stop() {
    if (const auto state = state_.lock())
        state->lifetime.reset();
}

bool Tween::isRunning() const {
    const auto state = state_.lock();
    return state && !state->lifetime.expired();
}

Tween Tweens::start(DisplayObject& target, std::weak_ptr<const void> lifetime, TweenPlan plan) {
    running_.push_back(makePooled(
        Tween::State{target, std::move(lifetime), std::move(plan), Scheduler::instance().clock().runTime()}));
    Tween tween;
    tween.state_ = running_.back();
    return tween;
}

void Tweens::advance() {
    const Milliseconds now = Scheduler::instance().clock().runTime();
    // By index, because a handler may start more; those wait for the next frame.
    for (std::size_t index = 0, count = running_.size(); index < count; ++index)
        running_[index]->advance(now);
    // Erasing waits until the loop is over, because it would shift the indices in use there.
    std::erase_if(running_, [](const auto& state) { return state->lifetime.expired(); });
}

} // namespace tamblewick
