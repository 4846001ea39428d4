/*
 * Lists the gems and bonuses of a purchase above a confirm button; dismissing it starts the next
 * tutorial step before the dialog closes.
 */
#include "game/view/panel/store/PaymentRewardsPanel.h"

#include "game/controller/TutorialController.h"
#include "game/view/panel/store/GemPackViews.h"

namespace tamblewick {

// The bonuses are taken by value and moved, so the dialog owns its list.
PaymentRewardsPanel::PaymentRewardsPanel(int gem, std::vector<OwnedItem> data)
    : RewardDialog(gemPackFrame({.title = getString("buyTip01"), .hasCloseButton = false})), gems_(gem),
      bonuses_(std::move(data)) {}

WidgetPtr PaymentRewardsPanel::build() {
    return column({gemPackContents(gems_, bonuses_, 92).alignX(Align::Fill), confirmButton()}).gap(20);
}

void PaymentRewardsPanel::dismiss() {
    TutorialController::instance().playNextStep();
    close();
}

} // namespace tamblewick
