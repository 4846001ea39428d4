#pragma once

#include "game/view/effect/ArrowEffect.h"

namespace tamblewick {

/// An arrow that keeps backing away from its target and returning. Touches pass through it.
class TutorialArrow : public ArrowEffect {
public:
    enum class Direction { Right = 180, Down = 270 };

    TutorialArrow();

    /// Turns the arrow and puts its tip on a point of its parent.
    void pointAt(Point target, Direction direction);

private:
    void enterFrame() override;

    /// What the next frame takes off its position.
    Point offset_;
    int frames_ = 0;
};

} // namespace tamblewick
