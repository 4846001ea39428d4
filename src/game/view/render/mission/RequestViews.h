#pragma once

#include "game/model/task/MissionData.h"
#include "game/view/component/CountdownLabel.h"

namespace tamblewick {

// The parts that missions and orders share.

/// How much a request row says: the icon and the counts, or also the name and a tick.
enum class RequestDetail { Brief, Full };

/// A row for each entry of an item list, which sets what the local player holds against what is asked.
Ui<> requestRows(std::string_view requests, RequestDetail detail);

/// A card under a heading such as "Request :".
Ui<> headedCard(std::string_view headingKey, const WidgetPtr& content);

/// A mission's rewards, side by side.
Ui<> missionRewards(const MissionData& mission, double iconSide);

/// The time for which a mission stands; red if it has run out already.
Ui<CountdownLabel> missionCountdown(const MissionData& mission, Colour colour);

} // namespace tamblewick
