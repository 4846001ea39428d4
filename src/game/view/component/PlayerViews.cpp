/*
 * Builds the views of a player from small to large: the card holds the head with its level, which
 * in turn is a framed head and a badge. Names pass through `plainName` before they reach a label,
 * so that whatever a player typed stays on one short line.
 */
#include "game/view/component/PlayerViews.h"

#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/player/SimplePlayer.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// More than can be typed here, since a server may hold longer names.
constexpr std::size_t LONGEST_NAME_SHOWN = 24;

} // namespace

Ui<> levelBadge(std::string text, double side) {
    // The text may take up 0.8 of the side: 38.4 of the default 48.
    const auto number = label(std::move(text), 0.42 * side).maxWidth(0.8 * side).offset(0, 0.03 * side);
    return stack({icon("expIcon", side), number}).size(side, side);
}

Ui<> levelBadge(int level, double side) {
    return levelBadge(std::to_string(level), side);
}

std::string plainLine(std::string_view text, std::size_t maxLength) {
    std::u32string line = toCodePoints(text);
    // Counts code points, not bytes, so the cut never splits a UTF-8 sequence. The "…" comes on
    // top of the limit: a name of 30 becomes 24 and the mark.
    if (line.size() > maxLength)
        line.replace(maxLength, line.npos, U"…");
    // Each control character or line separator is swapped for one space, which leaves the length
    // as it was.
    std::ranges::replace_if(
        line, [](char32_t code) { return code < U' ' || code == 0x85 || code == 0x2028 || code == 0x2029; }, U' ');
    return toUtf8(line);
}

std::string plainName(std::string_view name) {
    return plainLine(name, LONGEST_NAME_SHOWN);
}

Ui<Label> playerName(const SimplePlayer& player, double size, Colour colour) {
    return deviceLabel(plainName(player.name()), size, colour).height(1.5 * size);
}

Ui<> playerHead(const SimplePlayer& player, double side) {
    return framed(Skins::PORTRAIT_FRAME, picture(player.headIconName()).fill()).padding(7).size(side, side);
}

Ui<> playerHeadWithLevel(const SimplePlayer& player, double side) {
    auto head = playerHead(player, side);
    const auto badge = levelBadge(Configrations::expToGrade(player.exp), side / 2);
    // At a side of 84 the badge is 42 wide and is shifted 12 to the right and 4.2 down, over the
    // corner.
    head->append(badge.floating(Align::End, Align::End).offset(side / 7, side / 20));
    return head;
}

Ui<> playerCard(const SimplePlayer& player) {
    const auto points = iconCount("achieveIcon", Configrations::getTotalAchievePoint(player.achieve), 34);
    return row({playerHeadWithLevel(player), column({playerName(player), points}).gap(2).alignItems(Align::Start)})
        .gap(22)
        .justify(Align::Start)
        .grow();
}

} // namespace tamblewick
