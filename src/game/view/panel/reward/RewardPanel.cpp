/*
 * Shows the item's name, picture and count over a confirm button. Nothing is credited here;
 * confirming moves the tutorial on.
 */
#include "game/view/panel/reward/RewardPanel.h"

#include "game/controller/TutorialController.h"
#include "game/view/component/ItemViews.h"
#include "game/view/component/Sunburst.h"

namespace tamblewick {

RewardPanel::RewardPanel(std::string item_id, int c)
    : RewardDialog({.title = getString("seachTip01"), .hasCloseButton = false}), itemId_(std::move(item_id)),
      count_(c) {}

WidgetPtr RewardPanel::build() {
    const auto prize = row({radiant(itemIcon(itemId_, 132), 270), label(timesText(count_), TextSize::TOAST)});
    return column({label(itemName(itemId_), TextSize::TITLE), prize.padding(0, 34), confirmButton()}).minWidth(460);
}

// The tutorial's next step is played before the dialog is told to close.
void RewardPanel::dismiss() {
    TutorialController::instance().playNextStep();
    close();
}

} // namespace tamblewick
