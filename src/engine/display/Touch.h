#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tamblewick {

class DisplayObject;

enum class TouchPhase { Began, Moved, Hover, Ended };

/// One finger, or the mouse. Positions are in stage units.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previousPosition;
    /// What the finger came down on, or what has captured it since.
    std::shared_ptr<DisplayObject> target;
};

/// The touches on the listening object and its descendants. When one finger moves, every other finger that is down is
/// reported as moved too, by nothing, so that a pinch arrives as one event.
class TouchEvent {
public:
    explicit TouchEvent(std::span<const Touch> touches, double wheel = 0) : touches_(touches), wheel_(wheel) {}

    std::vector<Touch> touches(TouchPhase phase) const;
    /// Null when no touch is in that phase. Valid while the event is being handled.
    const Touch* first(TouchPhase phase) const;
    std::span<const Touch> all() const { return touches_; }

    /// The mouse wheel arrives as a pinch of two hovering touches. This gives its notches, positive away from the
    /// player, and 0 for any other event.
    double wheel() const { return wheel_; }

    /// Keeps the event from the ancestors.
    void stopPropagation() const { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    std::span<const Touch> touches_;
    double wheel_;
    mutable bool stopped_ = false;
};

} // namespace tamblewick
