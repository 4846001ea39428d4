/*
 * Draws a mission's tile and takes away its ready look when the countdown ends. tick_ must exist
 * before showReady first runs, since that changes its visibility.
 */
#include "game/view/render/mission/MissionRender.h"

#include "game/controller/GameController.h"
#include "game/view/render/mission/RequestViews.h"

namespace tamblewick {

WidgetPtr MissionRender::build() {
    const MissionData& mission = data();
    const auto countdown = missionCountdown(mission, Colours::LEMON);
    listen(countdown->ticked, [this](int left) {
        // The signal looks only at the time; the player's items are compared in build alone.
        if (left == 0)
            showReady(false);
    });
    tick_ = icon("okIcon", 52).floating(Align::End, Align::End).offset(-12, -14);
    // A mission with no time left is not ready, even if all its items are held.
    showReady(mission.timeLeft() > 0 && localPlayer().hasItems(parseItemList(mission.need)));

    const auto portrait = picture(mission.iconName()).size(96, 150);
    const auto request = row({portrait, requestRows(mission.need, RequestDetail::Brief)}).gap(2);
    return column({request.grow(), missionRewards(mission, 38), countdown, tick_}).gap(4).padding({10, 16, 12, 18});
}

void MissionRender::showReady(bool isReady) {
    tick_->setVisible(isReady);
    setBackground(textureNamed(isReady ? Skins::RED_CARD : Skins::BLUE_CARD));
}

} // namespace tamblewick
