/*
 * Shows a square picture of rays that grows from a fifth of its size to full size in half a
 * second, while its angle is set anew each frame.
 */
#include "game/view/component/Sunburst.h"

#include "engine/display/Image.h"
#include "game/view/component/Basics.h"

namespace tamblewick {
namespace {

constexpr Milliseconds ONE_TURN = 30000;

} // namespace

Sunburst::Sunburst(std::string_view texture, double diameter) : rays_(add<Image>(textureNamed(texture))) {
    rays_->setSize({diameter, diameter});
    rays_->alignPivot();
    rays_->setScale(0.2);
    rays_->tween({.seconds = 0.5, .easing = Easing::EaseOut, .scale = 1});
    setTouchable(false);
    wantEnterFrame(true);
}

void Sunburst::arrangeContent(const Rect& area) {
    rays_->setPosition(area.centre());
}

void Sunburst::enterFrame() {
    // The angle is read from the clock and not added up, so a skipped frame does not slow the
    // turn: 7500 ms into a turn gives 90 degrees.
    rays_->setRotation(360.0 * static_cast<double>(Scheduler::instance().clock().runTime() % ONE_TURN) / ONE_TURN);
}

Ui<> radiant(const WidgetPtr& prize, double diameter) {
    return stack({make<Sunburst>("raysIcon", diameter), prize});
}

} // namespace tamblewick
