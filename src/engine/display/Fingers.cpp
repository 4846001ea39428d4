/*
 * Keeps a list of the fingers that are down, each with the object it is aimed at, and sends their
 * touches up the tree from that object. Targets are held weakly, and listeners may change both the
 * tree and the finger list, so state is settled before they are called and looked up again
 * afterwards. Objects that stop hearing a touch are collected per finger in `bereft` and told
 * later by `tellBereft`.
 */
#include "engine/display/Fingers.h"

#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {

namespace {

constexpr double ZOOM_PER_NOTCH = 1.12;
constexpr double WHEEL_PINCH_RADIUS = 50;

/// The object and its ancestors.
Sprite::Children chainFrom(DisplayObject* object) {
    Sprite::Children chain;
    for (; object; object = object->parent())
        chain.push_back(object->shared_from_this());
    return chain;
}

} // namespace

Fingers::Finger* Fingers::find(int id) {
    const auto found = std::ranges::find(down_, id, &Finger::id);
    return found == down_.end() ? nullptr : &*found;
}

// Pending validation runs first, so that the hit test sees the present layout.
std::shared_ptr<DisplayObject> Fingers::targetAt(Point position) {
    stage_.validateAll();
    DisplayObject* hit = stage_.hitTest(position);
    return hit ? hit->shared_from_this() : nullptr;
}

void Fingers::press(int id, Point position) {
    // A finger that is still down has lost its release somewhere.
    cancel(id);
    // Cancelling only takes away the target; the old entry itself must go too, or the id would be
    // listed twice.
    std::erase_if(down_, [&](const Finger& finger) { return finger.id == id; });

    const Touch touch{id, TouchPhase::Began, position, position, targetAt(position)};
    // A press on the focused object or inside it keeps the focus.
    if (const auto focus = stage_.keyboard().focus(); focus && !(touch.target && touch.target->isWithin(*focus)))
        stage_.keyboard().clearFocus();
    // Losing the focus runs foreign code that may have removed the target. A press that hits
    // nothing is not recorded, so its later moves are ignored.
    if (!touch.target || !touch.target->isOnStage())
        return;
    down_.push_back({id, position, touch.target});
    dispatch(touch, {&touch, 1});
}

void Fingers::move(int id, Point position) {
    stage_.validateAll();
    // Comes before the lookup, because listeners may change the list and leave a pointer into it
    // dangling.
    tellBereft(id);
    Finger* moved = find(id);
    if (!moved || moved->position == position)
        return;
    const Touch cause{id, TouchPhase::Moved, position, std::exchange(moved->position, position), moved->target.lock()};
    // Resting fingers are sent along with equal old and new positions, so that a listener sees
    // every finger on it.
    std::vector<Touch> touches;
    for (const Finger& finger : down_)
        touches.push_back(finger.id == id ? cause
                                          : Touch{finger.id, TouchPhase::Moved, finger.position, finger.position,
                                                  finger.target.lock()});
    dispatch(cause, touches);
}

void Fingers::release(int id, Point position) {
    stage_.validateAll();
    tellBereft(id);
    const Finger* lifted = find(id);
    if (!lifted)
        return;
    const Touch touch{id, TouchPhase::Ended, position, lifted->position, lifted->target.lock()};
    // Lifted before the listeners run, so a capture or cancel of this id from within them does
    // nothing.
    std::erase_if(down_, [&](const Finger& finger) { return finger.id == id; });
    dispatch(touch, {&touch, 1});
}

void Fingers::hover(Point position) {
    const Touch touch{MOUSE, TouchPhase::Hover, position, std::exchange(hoverPosition_, position), targetAt(position)};
    dispatch(touch, {&touch, 1});
}

void Fingers::wheel(Point position, double notches) {
    const auto target = targetAt(position);
    const Point before{WHEEL_PINCH_RADIUS, 0};
    // The wheel is played as two fingers on either side of the pointer. One notch moves them from
    // 50 to 56 away, a spread of 1.12; a negative count brings them together. The clamp limits one
    // event to ten notches.
    const Point after = before * std::pow(ZOOM_PER_NOTCH, std::clamp(notches, -10.0, 10.0));
    const Touch touches[] = {{-1, TouchPhase::Hover, position - after, position - before, target},
                             {-2, TouchPhase::Hover, position + after, position + before, target}};
    dispatch(touches[0], touches, notches);
}

void Fingers::dispatch(const Touch& cause, std::span<const Touch> touches, double wheel) {
    // Who hears which touches is settled beforehand, because the listeners change the tree.
    std::vector<std::pair<std::shared_ptr<DisplayObject>, std::vector<Touch>>> listeners;
    for (const auto& object : chainFrom(cause.target.get())) {
        listeners.emplace_back(object, std::vector<Touch>());
        // Each object gets only the touches within it: with fingers on two siblings, each sibling
        // hears one and their parent both.
        for (const Touch& touch : touches)
            if (touch.target && touch.target->isWithin(*object))
                listeners.back().second.push_back(touch);
    }
    for (const auto& [object, own] : listeners) {
        // An earlier listener may have taken this object off the stage.
        if (!object->isOnStage())
            continue;
        const TouchEvent event(own, wheel);
        object->touched.emit(event);
        if (event.isStopped())
            break;
    }
}

void Fingers::capture(int id, DisplayObject& captor) {
    if (captor.isOnStage())
        retarget(id, &captor);
}

void Fingers::cancel(int id) {
    retarget(id, nullptr);
}

void Fingers::cancelAll() {
    // Works on a copy, since `touchLost` listeners may change the list.
    for (const Finger& finger : std::vector(down_))
        cancel(finger.id);
    down_.clear();
}

// The whole old chain is first marked as bereft, then the new target and its ancestors are struck
// off, as they go on hearing the touch. If a list captures a touch from its button, the button is
// told but the list's parent is not. Without a target, all are told.
void Fingers::retarget(int id, DisplayObject* target) {
    Finger* finger = find(id);
    if (!finger)
        return;
    for (const auto& object : chainFrom(finger->target.lock().get()))
        finger->bereft.push_back(object);
    finger->target = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (target)
        std::erase_if(finger->bereft,
                      [&](const auto& object) { return object.expired() || target->isWithin(*object.lock()); });
    tellBereft(id);
}

// Needs the object's parent link still in place to find the ancestors. They are only noted here,
// and are told at the finger's next move, release, capture or cancel.
void Fingers::abandon(const DisplayObject& object) {
    for (Finger& finger : down_)
        if (const auto target = finger.target.lock(); target && target->isWithin(object)) {
            finger.target.reset();
            for (const auto& ancestor : chainFrom(object.parent()))
                finger.bereft.push_back(ancestor);
        }
}

void Fingers::tellBereft(int id) {
    // The list is emptied before the first emit, so nobody is told twice and the finger is not
    // touched again while listeners run.
    if (Finger* finger = find(id))
        for (const auto& weak : std::exchange(finger->bereft, {}))
            if (const auto object = weak.lock(); object && object->isOnStage())
                object->touchLost.emit(id);
}

} // namespace tamblewick
