#include "game/view/component/PlayerViews.h"

#include "game/gameconfig/Configrations.h"
#include "game/model/player/SimplePlayer.h"

namespace tamblewick {

Ui<> levelBadge(std::string text, double side) {
    const auto number = label(std::move(text), 0.42 * side).maxWidth(0.8 * side).offset(0, 0.03 * side);
    return stack({icon("expIcon", side), number}).size(side, side);
}

Ui<> levelBadge(int level, double side) {
    return levelBadge(std::to_string(level), side);
}

Ui<> playerHead(const SimplePlayer& player, double side) {
    return framed(Skins::PORTRAIT_FRAME, picture(player.headIconName()).fill()).padding(7).size(side, side);
}

Ui<> playerHeadWithLevel(const SimplePlayer& player, double side) {
    const auto head = playerHead(player, side);
    const auto badge = levelBadge(Configrations::expToGrade(player.exp), side / 2);
    head->append(badge.floating(Align::End, Align::End).offset(side / 7, side / 20));
    return head;
}

Ui<> playerCard(const SimplePlayer& player) {
    const auto points = iconCount("achieveIcon", Configrations::getTotalAchievePoint(player.achieve), 34);
    return row({playerHeadWithLevel(player),
                column({deviceLabel(player.name()), points}).gap(2).alignItems(Align::Start)})
        .gap(22)
        .justify(Align::Start)
        .grow();
}

} // namespace tamblewick
