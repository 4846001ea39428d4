/*
 * Lays a framed message over the view without taking touches, then runs one tween that ends the
 * panel's life.
 */
#include "game/view/panel/WarnnigTipPanel.h"

#include "engine/display/NineSliceImage.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

WarnnigTipPanel::WarnnigTipPanel(std::string str) : message_(std::move(str)) {
    setTouchable(false);
}

void WarnnigTipPanel::initialise() {
    coverView(*this);
    const Size view = designView();
    const auto text = label(message_, TextSize::TOAST, Colours::RED).wrapped();
    const auto box = framed(Skins::DIALOG, text.maxWidth(0.8 * view.width).maxHeight(0.3 * view.height));
    box->background()->setAlpha(0.8);
    append(box.padding(40, 26).align(Align::Centre, Align::Start).offset(0, 0.15 * view.height).named("box"));
    // The box's height is scaled by `scaleY` because `setY` counts in the parent's units: a box
    // 100 high at scale 0.5 ends 50 higher.
    tween({.seconds = 5,
           .alpha = 0,
           .onUpdate = [this, box](double ratio) { setY(-ratio * box->height() * scaleY()); },
           .onComplete = [this] { removeFromParent(); }});
}

} // namespace tamblewick
