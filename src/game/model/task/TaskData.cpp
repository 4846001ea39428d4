/*
 * Parses an order from its text form and tells whether its lifetime has passed.
 */
#include "game/model/task/TaskData.h"

#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"

namespace tamblewick {

TaskData TaskData::fromText(std::string_view text) {
    TaskData order;
    const auto parts = split(text, ';');
    // Each field is tested for separately, so a short text keeps the defaults of the fields it
    // lacks, and parts after the fourth are ignored. "2;a;b" sets the giver, the request and the
    // reward but leaves the creation time not a number.
    if (!parts.empty())
        order.npc = toInt(parts[0]);
    if (parts.size() > 1)
        order.requstStr = parts[1];
    if (parts.size() > 2)
        order.rewards = parts[2];
    if (parts.size() > 3)
        order.creatTime = toNumber(parts[3]);
    return order;
}

bool TaskData::getIsExpired() const {
    // A comparison with NaN is false, so an order without a creation time does not expire.
    return creatTime + Configrations::ORDER_EXPIRED < SystemDate::systemTimeS();
}

} // namespace tamblewick
