#include "game/view/panel/mission/MissionPanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/TaskController.h"
#include "game/service/DealGuard.h"
#include "game/service/command/task/TaskCommands.h"
#include "game/view/panel/mission/TotalTaskPanel.h"
#include "game/view/panel/reward/LevelUpPanel.h"
#include "game/view/render/mission/RequestViews.h"

#include <algorithm>

namespace tamblewick {

namespace {

/// The old board stays until its successor arrives, so a dialog can be opened for a mission that has just been handed
/// in, or whose goods have just gone to another.
bool canStillHandIn(const MissionData& mission) {
    return std::ranges::count(localPlayer().user_missions(), mission) > 0 &&
           localPlayer().hasItems(parseItemList(mission.need));
}

/// It replaces every dialog but the level-up that the last mission may have brought a moment ago.
void showNewBoard() {
    DialogController& dialogs = DialogController::instance();
    const auto levelUp = dialogs.findPanel<LevelUpPanel>();
    openExclusivePanel<TotalTaskPanel>();
    if (levelUp)
        dialogs.showPanel(levelUp);
}

void handIn(const MissionData& mission) {
    for (const OwnedItem& request : parseItemList(mission.need))
        localPlayer().deleteItem(request);
    for (const OwnedItem& reward : parseRewards(mission.reward))
        localPlayer().credit(reward);
    TaskController::instance().reduceMission(mission, showNewBoard);
}

} // namespace

MissionPanel::MissionPanel(MissionData data)
    : mission_(std::move(data)), isComplete_(localPlayer().hasItems(parseItemList(mission_.need))) {}

WidgetPtr MissionPanel::build() {
    const auto countdown = missionCountdown(mission_, Colours::GREEN);
    listen(countdown->ticked, [this](int left) {
        if (left == 0)
            action_->setText(getString("refresh"));
    });
    action_ = mainButton(getString(isComplete_ ? "getReward" : "confirm"), [this] { act(); });
    return column({
                      speechRow(mission_.iconName(), getString(mission_.mesName())),
                      headedCard("request", requestRows(mission_.need, RequestDetail::Full)).fill(),
                      headedCard("reward", column({missionRewards(mission_, 48), countdown}).gap(2)).fill(),
                      action_,
                  })
        .gap(10)
        .width(600);
}

void MissionPanel::act() {
    if (handingIn_.isBusy())
        return;
    // Renewing and closing are not deals, and need not wait for one.
    if (mission_.timeLeft() == 0)
        return TaskController::instance().initTask(showNewBoard);
    if (!isComplete_ || !canStillHandIn(mission_))
        return close();
    if (DealGuard::instance().isBusy())
        return;
    const auto handInAndLeave = [mission = mission_, leave = guard([this] { close(); })] {
        handIn(mission);
        leave();
    };
    FinishMission{mission_, DealGuard::instance().until(handingIn_.until(handInAndLeave))};
}

} // namespace tamblewick
