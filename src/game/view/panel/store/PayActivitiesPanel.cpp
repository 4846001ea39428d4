/*
 * Offers two gem packs with their bonuses, under a countdown when the offer has an end time. Each
 * pack's contents stand beside its buy button, both made by the shared gem pack views. At zero the
 * countdown dismisses the dialog, which also moves the tutorial on.
 */
#include "game/view/panel/store/PayActivitiesPanel.h"

#include "game/controller/TutorialController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/CountdownLabel.h"
#include "game/view/component/Sunburst.h"
#include "game/view/panel/store/GemPackViews.h"

namespace tamblewick {
namespace {

WidgetPtr packBlock(std::string_view name, std::string_view picture, const std::vector<OwnedItem>& bonuses) {
    const auto contents = gemPackContents(Configrations::findTreasure(name)->amount, bonuses, 44);
    // The space is seen only after a dollar price, when the store's own price is not known.
    const auto price = column({radiant(icon(picture, 100), 170), gemPackButton(name, " ").minWidth(170)}).gap(4);
    return row({contents.grow(), icon("rightArrowIcon", 52), price}).gap(14).alignX(Align::Fill);
}

} // namespace

PayActivitiesPanel::PayActivitiesPanel()
    : Dialog(gemPackFrame({.title = getString("treasureshop"), .backdrop = Backdrops::DARK})) {}

WidgetPtr PayActivitiesPanel::build() {
    // Without an activity a default one stands in, so the packs are drawn all the same.
    const auto offer = Configrations::instance().treasuresActivity.value_or(TreasuresActivity{});
    return column({offer.time != 0 ? countdownTo(offer.time) : nullptr,
                   packBlock(Configrations::LITTLEGEM, "gemPileIcon", offer.littleFarmGem),
                   packBlock(Configrations::LARGEGEM, "gemChestIcon", offer.largeFarmGem)})
        .gap(12);
}

WidgetPtr PayActivitiesPanel::countdownTo(double end) {
    const auto countdown = make<CountdownLabel>(
        gameFont(TextSize::LARGE, Colours::LOVE), [end] { return SystemDate::secondsUntil(end); },
        [](int left) { return getString("lefttime") + " : " + SystemDate::getTimeLeftString(left); });
    listen(countdown->ticked, [this](int left) {
        // Goes through dismiss and not close, which alone would leave out the next tutorial step.
        if (left == 0)
            dismiss();
    });
    return countdown;
}

void PayActivitiesPanel::dismiss() {
    TutorialController::instance().playNextStep();
    close();
}

} // namespace tamblewick
