#pragma once

#include "engine/core/Random.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/SpecController.h"
#include "gateway/account/AccountStore.h"
#include "gateway/account/Refusal.h"

namespace tamblewick {

/// The fields of a request, or of a record inside one. Each reader refuses what is missing or out of its range.
class RequestFields {
public:
    explicit RequestFields(Value record) : record_(std::move(record)) {}

    const Value& operator[](std::string_view key) const { return record_[key]; }
    int whole(std::string_view key, int least, int most) const;
    /// The id of an object on a farm or of an entry on a board.
    int entryId(std::string_view key = "data_id") const { return whole(key, 1, 1'000'000'000); }
    /// Sound UTF-8 of at most so many characters.
    std::string text(std::string_view key, std::size_t longest = 256) const;
    const List& list(std::string_view key, std::size_t longest = 1000) const;

private:
    Value record_;
};

/// What a route's handler works with. Its changes to the accounts are saved unless it throws a `Refusal`.
class GatewayRequest : public RequestFields {
public:
    /// The seconds by which an action may reach the gateway after the client has carried it out. The client's timers
    /// run from the action and the gateway's from its arrival, so every wait is allowed to be this much shorter.
    static constexpr double LATENESS = 60;
    /// The seconds by which the client's clock may be ahead.
    static constexpr double CLOCK_LEAD = 2;
    static constexpr double DAY = 86400;

    GatewayRequest(Value fields, Account& player, AccountStore& store, const SpecController& specs, Random& random,
                   double now);

    Account& player;
    AccountStore& store;
    const SpecController& specs;
    Random& random;
    const double now;

    /// Another player's account, to be saved with the player's own.
    Account& other(const std::string& gameuid);
    Account& playerOrOther(const std::string& gameuid) { return gameuid == player.gameuid ? player : other(gameuid); }
    void save();

    template <class Spec = ItemSpec>
    const Spec& spec(std::string_view id) const {
        const auto* found = specs.getItemSpec<Spec>(id);
        refuseUnless(found, "there is no such item");
        return *found;
    }
    /// An item that an inventory can hold.
    const ItemSpec& goods(std::string_view id) const;

    /// Whether the client may take a wait of so many seconds to be over.
    bool hasWaited(double since, double seconds) const { return now + LATENESS >= since + seconds; }
    /// Today, counted in UTC days from the epoch.
    int day() const { return toInt(now / DAY); }

    /// Charges whichever of the two prices the field "method" names. A price of 0 is not on offer.
    void pay(double coins, double gems);
    /// Charges the price of an extension or a formula, whose level holds back coins only.
    void payToUnlock(const ItemSpec& row);
    /// Sells the step after `stepsBought` of the extensions whose ids count from `firstId`.
    void buyExtension(int firstId, int& stepsBought);

private:
    std::map<std::string, Account> others_;
};

/// The element of one of an account's lists that has this id; refuses when there is none.
template <class Entry>
Entry& entryOf(std::vector<Entry>& entries, int id) {
    auto* entry = findBy(entries, &Entry::id, id);
    refuseUnless(entry, "the player has no such object");
    return *entry;
}

} // namespace tamblewick
