/*
 * Builds the card for one day by comparing its index with the player's loginIndex: taken, due or
 * still to come. The due day alone gets a claim button or a countdown, and the countdown's end
 * builds the card again. A successful claim opens the reward panel.
 */
#include "game/view/render/reward/LoginRewardRender.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/service/command/user/RewardCommands.h"
#include "game/view/component/CountdownLabel.h"
#include "game/view/component/ItemViews.h"
#include "game/view/component/Sunburst.h"
#include "game/view/panel/reward/LoginRewardPanel.h"

namespace tamblewick {
namespace {

int secondsToWait() {
    return SystemDate::secondsUntil(localPlayer().loginTime);
}

} // namespace

WidgetPtr LoginRewardRender::build() {
    const LoginReward& day = data();
    const bool taken = day.index <= localPlayer().loginIndex;
    // With a loginIndex of 3, days 1 to 3 are taken, day 4 is due and day 5 gets neither mark.
    const bool due = day.index - 1 == localPlayer().loginIndex;

    const auto badge = stack({icon("expIcon", 64), label(std::to_string(day.index), TextSize::BODY).offset(0, 2)});
    const auto prizes = column({itemCount(day.awards.itemid, day.awards.count, 46), itemCount("coin", day.coin, 46)});
    const auto mark =
        stack({when(taken, icon("okIcon", 52)), due ? dueMark() : nullptr}).height(54).visible(taken || due);
    const auto content =
        column({due ? radiant(badge, 120) : badge, prizes.gap(2).alignItems(Align::Start).grow(), mark});
    return framed(taken ? Skins::RED_CARD : Skins::BLUE_CARD, content.gap(2).fill()).padding({12, 8, 12, 14});
}

WidgetPtr LoginRewardRender::dueMark() {
    if (secondsToWait() == 0)
        return button(getString("get"), [this] { claim(); });
    // The label receives the function, not a number, so it can read the time left afresh.
    const auto countdown = make<CountdownLabel>(gameFont(TextSize::LARGE, Colours::LOVE), secondsToWait);
    listen(countdown->ticked, [this](int left) {
        // On the rebuild dueMark finds no seconds left and returns the button instead.
        if (left == 0)
            rebuild();
    });
    return countdown;
}

void LoginRewardRender::claim() {
    // A second press while a claim is under way sends nothing.
    if (request_.isBusy())
        return;
    GetLoginRewardCommand{request_.until([] { openExclusivePanel<LoginRewardPanel>(); })};
}

} // namespace tamblewick
