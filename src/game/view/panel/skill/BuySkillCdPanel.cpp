/*
 * Counts down the skill cooldown and offers to end it for gems. Each tick passes the seconds left
 * to showPrice, which keeps the button's text and price_ in step, and the dialog closes itself
 * once the time is up. The gem check, the command and the charge all use that shown price.
 */
#include "game/view/panel/skill/BuySkillCdPanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/DealGuard.h"
#include "game/service/command/user/ProgressCommands.h"
#include "game/view/component/CountdownLabel.h"
#include "game/view/panel/store/TreasurePanel.h"

namespace tamblewick {

BuySkillCdPanel::BuySkillCdPanel() : Dialog({.title = getString("cleanSkillCD"), .closesOnBackdrop = true}) {}

WidgetPtr BuySkillCdPanel::build() {
    const auto secondsLeft = [] { return localPlayer().skillCooldownLeft(); };
    const auto countdown = make<CountdownLabel>(gameFont(TextSize::TOAST), secondsLeft);
    listen(countdown->ticked, [this](int left) {
        if (left > 0)
            showPrice(left);
        else
            close();
    });
    buyButton_ = priceButton("gemIcon", "", [this] { buy(); }).minHeight(62);
    // Comes after the button is made, as it writes the price into the still empty text.
    showPrice(secondsLeft());
    return column(
               {
                   framed(Skins::CARD, row({icon("skillRainIcon", 120), countdown}).gap(24)).padding(36, 24),
                   row({label(getString("cost") + " " + getString("you") + " :", TextSize::LARGE), buyButton_}).gap(16),
               })
        .gap(20);
}

void BuySkillCdPanel::showPrice(int secondsLeft) {
    price_ = Configrations::getSkillCDPrice(secondsLeft);
    buyButton_->setText(std::to_string(price_));
}

void BuySkillCdPanel::buy() {
    // The cooldown may have run out since the last tick, and then there is nothing left to pay
    // for.
    if (DealGuard::instance().isBusy() || localPlayer().skillCooldownLeft() <= 0)
        return;
    if (localPlayer().gem < price_) {
        openPanel<TreasurePanel>();
        return close();
    }
    // paid is a copy, since later ticks go on changing price_ while the command is under way.
    BuySkillCDCommand{price_, DealGuard::instance().until([paid = price_, leave = guard([this] { close(); })] {
                          localPlayer().skill_time = wrappingAdd(localPlayer().skill_time, -Configrations::SKILL_CD);
                          localPlayer().changeGem(-paid);
                          leave();
                      })};
}

} // namespace tamblewick
