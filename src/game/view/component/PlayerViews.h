#pragma once

#include "game/view/component/Basics.h"

namespace tamblewick {

class SimplePlayer;

/// A number, or any short text, written over "expIcon".
Ui<> levelBadge(std::string text, double side = 48);
Ui<> levelBadge(int level, double side = 48);

/// What another player typed, made fit for a row: without line breaks, and cut off beyond so many characters.
std::string plainLine(std::string_view text, std::size_t maxLength);
std::string plainName(std::string_view name);
Ui<Label> playerName(const SimplePlayer& player, double size = TextSize::BODY, Colour colour = Colours::INK);

/// A player's head in its frame.
Ui<> playerHead(const SimplePlayer& player, double side = 84);
/// The same, with the level on its corner.
Ui<> playerHeadWithLevel(const SimplePlayer& player, double side = 84);

/// Head, level, name and achievement points in a row, which grows to push what follows it to the far end.
Ui<> playerCard(const SimplePlayer& player);

} // namespace tamblewick
