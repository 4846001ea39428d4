/*
 * Gives the reward dialogs their common look and foot buttons.
 */
#include "game/view/panel/reward/RewardDialog.h"

#include "game/PlatForm.h"

namespace tamblewick {
namespace {

// Overrides the backdrop and rays of the style passed in, and keeps the rest.
DialogStyle festive(DialogStyle style) {
    style.backdrop = Backdrops::DARK;
    style.hasRays = true;
    return style;
}

} // namespace

RewardDialog::RewardDialog(DialogStyle style) : Dialog(festive(std::move(style))) {}

// Calls the virtual dismiss, so a subclass can add steps before closing.
Ui<Button> RewardDialog::confirmButton() {
    return button(label(getString("confirm"), TextSize::LARGE), [this] { dismiss(); }).minWidth(200).minHeight(62);
}

Ui<Button> RewardDialog::shareButton(Callback onShared) {
    const auto share = [onShared = std::move(onShared)] { PlatForm::sharelike(onShared); };
    return priceButton("shareIcon", getString("getFaceReward"), share, Skins::BLUE_BUTTON)
        .padding({16, 4, 24, 9})
        .minHeight(62);
}

} // namespace tamblewick
