/*
 * Shows the order of the farm on view, to its owner or to a visitor. build reads the current
 * player: without an order it shows the vacancy text, with a button to create one at home, and
 * otherwise the order's details, with a trade button only away from home. Closing the form and
 * completing a trade both end in a rebuild, which reads that state again.
 */
#include "game/view/render/mission/OrderListRender.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/command/task/TaskCommands.h"
#include "game/view/component/ItemViews.h"
#include "game/view/panel/mission/AddOrderPanel.h"
#include "game/view/render/mission/RequestViews.h"

namespace tamblewick {

namespace {

bool isHome() {
    return GameController::instance().isHomeModel();
}

WidgetPtr rewardRow(const OwnedItem& reward) {
    // The name takes the spare width, which pushes the count to the end of the row.
    const auto name = label(itemName(reward.itemid)).alignItems(Align::Start).grow();
    return row({itemIcon(reward.itemid, 52), name, label(timesText(reward.count))}).gap(14).fill();
}

} // namespace

WidgetPtr OrderListRender::build() {
    const GamePlayer& owner = currentPlayer();
    const std::string order = " " + getString("order");
    const auto title =
        isHome() ? label(getString("my") + order, TextSize::LARGE) : deviceLabel(owner.name + order, TextSize::LARGE);
    return column({title, owner.my_order ? details(*owner.my_order) : vacancy()}).padding(12);
}

WidgetPtr OrderListRender::vacancy() {
    const auto create = button(getString("creat") + " " + getString("order"), [this] { openForm(); });
    return column({label(getString("noorder")).wrapped(), when(isHome(), create)}).gap(24).padding(24);
}

WidgetPtr OrderListRender::details(const TaskData& order) {
    // An order stands for ORDER_EXPIRED seconds after creatTime. The time left is worked out once
    // per build, so the label does not count down by itself.
    const int left = SystemDate::secondsUntil(order.creatTime + Configrations::ORDER_EXPIRED);
    // The visitor hands over the items, so the local player's inventory decides and not the
    // owner's.
    const bool canTrade = localPlayer().hasItems(parseItemList(order.requstStr));
    return column({
                      label("(" + SystemDate::getTimeLeftString(left) + " " + getString("left") + ")", TextSize::SMALL),
                      headedCard("request", requestRows(order.requstStr, RequestDetail::Full)).fill(),
                      headedCard("reward", column(each(parseRewards(order.rewards), rewardRow))).fill(),
                      when(!isHome(), button(getString("trade"), [this] { trade(); }).minWidth(220).enabled(canTrade)),
                  })
        .fill();
}

void OrderListRender::openForm() {
    // The rebuild follows each closing of the form, whether or not an order was posted.
    listen(openPanel<AddOrderPanel>()->closed, [this] { rebuild(); });
}

void OrderListRender::trade() {
    // A second tap is dropped while the first trade waits for its answer, so one order is not sent
    // twice.
    if (request_.isBusy())
        return;
    GamePlayer& owner = currentPlayer();
    FinishOrder{owner.gameuid, owner.takeMessageId(), request_.until([redraw = guard([this] { rebuild(); })] {
                    currentPlayer().my_order.reset();
                    redraw();
                })};
}

} // namespace tamblewick
