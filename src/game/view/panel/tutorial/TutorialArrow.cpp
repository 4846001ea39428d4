/*
 * Swings an arrow by one unit a frame, 20 frames away from its target and 20 back, without end.
 */
#include "game/view/panel/tutorial/TutorialArrow.h"

#include "game/view/Theme.h"

namespace tamblewick {
namespace {

constexpr int FRAMES_EACH_WAY = 20;

} // namespace

TutorialArrow::TutorialArrow() {
    setTouchable(false);
    setFilter(Filter::glow(Colours::WHITE));
    wantEnterFrame(true);
}

void TutorialArrow::pointAt(Point target, Direction direction) {
    const bool down = direction == Direction::Down;
    setRot(static_cast<int>(direction));
    alignPivot(down ? 0.5 : 1, down ? 1 : 0.5);
    setPosition(target);
    // Subtracted each frame, so Down starts by lowering y and Right by lowering x.
    offset_ = down ? Point{0, 1} : Point{1, 0};
}

void TutorialArrow::enterFrame() {
    setPosition(position() - offset_);
    if (++frames_ < FRAMES_EACH_WAY)
        return;
    frames_ = 0;
    offset_ = offset_ * -1;
}

} // namespace tamblewick
