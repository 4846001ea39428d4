/*
 * Builds the widgets that set out what is asked, what is given and how long it stands. Item texts
 * are parsed into entries, and each entry becomes one row or icon. The player's holdings are read
 * while the rows are made, so a change in the inventory shows only after the caller builds them
 * again.
 */
#include "game/view/render/mission/RequestViews.h"

#include "game/controller/GameController.h"
#include "game/view/component/ItemViews.h"

namespace tamblewick {

namespace {

WidgetPtr requestRow(const OwnedItem& request, RequestDetail detail) {
    const int held = localPlayer().getOwnedItem(request.itemid).count;
    // Holding exactly the amount is enough: 5 of 5 is green, 4 of 5 is red.
    const bool isMet = held >= request.count;
    const auto picture = itemIcon(request.itemid, 52);
    const auto counts =
        row({plated(label(std::to_string(held), TextSize::BODY, isMet ? Colours::GREEN : Colours::RED)).minWidth(44),
             label(" /" + std::to_string(request.count))})
            .gap(0);
    if (detail == RequestDetail::Brief)
        return row({picture, counts}).gap(4).justify(Align::Start);
    const auto name = label(itemName(request.itemid)).alignItems(Align::Start).grow();
    // The stack keeps its 40 by 40 place even without the tick, so the counts of met and unmet
    // rows line up.
    return row({picture, name, counts, stack({when(isMet, icon("okIcon", 40))}).size(40, 40)}).gap(14);
}

} // namespace

Ui<> requestRows(std::string_view requests, RequestDetail detail) {
    const auto rows = each(parseItemList(requests), [&](const OwnedItem& item) { return requestRow(item, detail); });
    return column(rows).gap(4).alignItems(Align::Fill);
}

Ui<> headedCard(std::string_view headingKey, const WidgetPtr& content) {
    const auto heading = label(getString(headingKey) + " :", TextSize::BODY, Colours::LEAF).alignX(Align::Start);
    return framed(Skins::CARD, column({heading, content}).gap(4).justify(Align::Start).alignItems(Align::Fill).fill())
        .padding({24, 12, 24, 18});
}

Ui<> missionRewards(const MissionData& mission, double iconSide) {
    const auto rewardOf = [&](const OwnedItem& reward) {
        // Coins and experience have pictures of their own. A reward with any other id keeps its
        // count but is drawn as "love".
        const bool hasOwnIcon = reward.itemid == "coin" || reward.itemid == "exp";
        return itemCount(hasOwnIcon ? reward.itemid : "love", reward.count, iconSide);
    };
    return row(each(parseRewards(mission.reward), rewardOf)).gap(iconSide / 2);
}

Ui<CountdownLabel> missionCountdown(const MissionData& mission, Colour colour) {
    // The colour is chosen once, from the time left at this moment.
    const TextFormat format = gameFont(TextSize::BODY, mission.timeLeft() > 0 ? colour : Colours::RED);
    // The mission is copied into the callback, because the label outlives the reference that was
    // passed in.
    auto countdown = make<CountdownLabel>(
        format, [mission] { return mission.timeLeft(); }, SystemDate::getHTimeLeftString);
    // The countdown itself is returned and not the result of this call, since callers such as
    // MissionRender listen to its ticked signal.
    plated(countdown).padding(18, 4);
    return countdown;
}

} // namespace tamblewick
