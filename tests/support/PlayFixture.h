#pragma once

#include "game/model/gameSpec/SpecController.h"
#include "gateway/server/Gateway.h"
#include "support/GameFixture.h"

namespace tamblewick {

/// The whole client against the real local gateway, in one process and on one clock. A request that the gateway
/// refuses fails the test. To play a second account, set `userId` and `logIn` again.
class PlayFixture : public GameFixture {
protected:
    /// The gateway keeps its farms in memory, or in the database at that path.
    explicit PlayFixture(const std::string& database = ":memory:");
    ~PlayFixture() override;

    /// Changes the account of `userId` on the gateway. It starts as the starter farm of a player who has made a
    /// profile and taken today's reward; from level 1 on it has the free dog. Without this call the player is new.
    void arrange(const std::function<void(Account&)>& change = {});
    /// Makes a player the owner of a built-in farmer's farm, with room to build and so much of most things.
    void settleOn(Account& player, const Account& farmer, int plenty) const;
    /// The account of `userId` as the gateway holds it.
    Account stored() { return gateway.accountOf(userId); }

    /// Lets all that is under way arrive, logs in again, and expects what the client showed before.
    void expectSameBooks();

    std::optional<std::string> respond(const std::string& body) override;

    /// The gateway's random numbers.
    ScriptedRandom dice{2};
    SpecController specs;
    Gateway gateway;
    bool mayBeRefused = false;
    /// The seconds by which the client's clock may run late, beyond the time that a report takes to arrive.
    double clockLateness = 0;
};

} // namespace tamblewick
