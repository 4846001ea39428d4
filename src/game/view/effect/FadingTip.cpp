/*
 * Keeps one text field on one panel and reuses both: each `show` refits the panel to the new text,
 * moves the tip and starts a new fade, which ends by taking it off its parent.
 */
#include "game/view/effect/FadingTip.h"

#include "engine/display/NineSliceImage.h"
#include "game/Game.h"
#include "game/controller/FieldController.h"
#include "game/view/Theme.h"

namespace tamblewick {
namespace {

constexpr Point PADDING{10, 5};

} // namespace

FadingTip::FadingTip(Colour colour, double panelAlpha)
    : panel_(add<NineSliceImage>(Game::assets().getTexture(Skins::DIALOG))),
      text_(addChild(FieldController::createSingleLineDynamicField(1000, 100, "", colour, TextSize::SMALL, true))) {
    panel_->setAlpha(panelAlpha);
    panel_->setBorderScale(0.4);
    text_->setAutoSize(AutoSize::Both);
    text_->setPosition(PADDING);
}

void FadingTip::show(std::string_view text, Point foot, double seconds) {
    text_->setText(text);
    panel_->setSize({text_->width() + 2 * PADDING.x, text_->height() + 2 * PADDING.y});
    // The pivot follows the panel's new size, so it is set again for every text.
    alignPivot(0.5, 1);
    setPosition(foot);
    // A fade left from an earlier call would go on lowering the alpha and remove the tip too
    // early.
    stopTweens();
    setAlpha(1);
    tween({.seconds = seconds, .alpha = 0, .onComplete = [this] { removeFromParent(); }});
}

} // namespace tamblewick
