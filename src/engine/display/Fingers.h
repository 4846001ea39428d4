#pragma once

#include "engine/display/DisplayObject.h"

#include <vector>

namespace tamblewick {

class Stage;

/// Turns raw finger and mouse input, in stage units, into touch events.
class Fingers {
public:
    static constexpr int MOUSE = 0;

    explicit Fingers(Stage& stage) : stage_(stage) {}

    void press(int id, Point position);
    /// Ignored for a finger that is not down, and so is `release`.
    void move(int id, Point position);
    void release(int id, Point position);
    void hover(Point position);
    void wheel(Point position, double notches);

    /// Makes an object the target of the rest of a touch. Those that no longer hear it get `touchLost`.
    void capture(int id, DisplayObject& captor);
    /// The rest of the touch goes nowhere, and all that heard it get `touchLost`.
    void cancel(int id);
    /// Lifts every finger where it is, without anything being tapped.
    void cancelAll();

    /// Takes the touches from an object that is leaving the stage.
    void abandon(const DisplayObject& object);

private:
    struct Finger {
        int id;
        Point position;
        std::weak_ptr<DisplayObject> target;
        /// The ancestors of a target that has left the stage, until they have been told.
        std::vector<std::weak_ptr<DisplayObject>> bereft;
    };

    Finger* find(int id);
    std::shared_ptr<DisplayObject> targetAt(Point position);
    void retarget(int id, DisplayObject* target);
    void tellBereft(int id);
    void dispatch(const Touch& cause, std::span<const Touch> touches, double wheel = 0);

    Stage& stage_;
    std::vector<Finger> down_;
    Point hoverPosition_;
};

} // namespace tamblewick
