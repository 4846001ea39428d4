/*
 * Shows the days of the login streak as a grid of tiles over a foot with one button. The foot is a
 * separate stack, so the share button can be taken away without rebuilding the tiles.
 */
#include "game/view/panel/reward/LoginRewardPanel.h"

#include "game/PlatForm.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/command/user/RewardCommands.h"
#include "game/view/render/reward/LoginRewardRender.h"

namespace tamblewick {
namespace {

constexpr int DAYS = 8;

/// Only for show: what a claim pays is what the server answers.
std::vector<LoginReward> rewards() {
    std::vector<LoginReward> days;
    // Day 1 shows 1 item and an amount of 300, day 8 shows 8 items and 1000.
    for (int day = 1; day <= DAYS; ++day)
        days.push_back({day, {Configrations::SPEED_ITEMID, day}, 200 + 100 * day});
    return days;
}

WidgetPtr dayTile(const LoginReward& reward) {
    const auto tile = make<LoginRewardRender>();
    tile->setData(reward);
    return tile.size(196, 250);
}

} // namespace

LoginRewardPanel::LoginRewardPanel() : RewardDialog({.title = "DAY " + getString("reward")}) {}

WidgetPtr LoginRewardPanel::build() {
    foot_ = stack({makeFoot()}).minHeight(62);
    return column({grid(DAYS / 2, each(rewards(), dayTile)).gap(14), foot_}).gap(16);
}

WidgetPtr LoginRewardPanel::makeFoot() {
    // Sharing is offered only once the login reward can no longer be claimed, and only with
    // Facebook support.
    if (localPlayer().canGetLoginReward() || !PlatForm::isFacebookSupported())
        return confirmButton();
    return shareButton([removeButton = guard([this] { foot_->clearContent(); }), leave = guard([this] { close(); })] {
        // The button goes before the request is made, so it cannot be pressed again meanwhile.
        removeButton();
        GetFaceLikeReward{"login", leave};
    });
}

} // namespace tamblewick
