/*
 * Puts one ready-made account into a gateway before anything is asked of it, so that a request for
 * `USER` already meets the late farm.
 */
#pragma once

#include "engine/core/Numbers.h"
#include "gateway/server/GameData.h"
#include "gateway/server/Gateway.h"
#include "support/LateFarm.h"

namespace tamblewick {

/// A gateway in memory on which the user `USER` has the late farm.
class LateGateway {
public:
    static constexpr const char* KEY = "bench key";
    static constexpr const char* USER = "late farmer";

    explicit LateGateway(const Clock& clock, int stretch = 1) : gateway_(clock, dice_, specs_, KEY, ":memory:") {
        Account account = gateway_.accountOf(USER);
        makeLateFarm(account, specs_, toInt(static_cast<double>(clock.calendarTime()) / 1000), stretch);
        gateway_.save(account);
    }

    std::string answer(std::string_view request) { return gateway_.answer(request); }

private:
    // These two come before `gateway_` because members are built in the order of declaration and
    // its constructor is given both.
    SeededRandom dice_{2};
    SpecController specs_ = loadGameData();
    Gateway gateway_;
};

} // namespace tamblewick
