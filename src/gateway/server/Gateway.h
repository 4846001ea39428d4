#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "gateway/account/AccountStore.h"

#include <mutex>

namespace tamblewick {

class SpecController;

/// The stand-in for the game server, without any network: a request's body goes in and the response's comes out.
/// It may be called from several threads, and shares no state with a client in the same process.
class Gateway {
public:
    /// The path ":memory:" keeps nothing. Throws a `FileError` when the database or the game data cannot be used.
    Gateway(const Clock& clock, Random& random, const SpecController& specs, std::string signingKey,
            std::string databasePath);

    /// Carries out one request in one transaction. A refused one changes nothing, and its answer has a "__code" other
    /// than 0 and the reason as "__message". One that meets a fault of the gateway's own changes nothing either, and
    /// is answered as a remoting fault, which has no "__code".
    std::string answer(std::string_view requestBody);

    /// The account of that user id, made as by a first login when there is none.
    Account accountOf(const std::string& uid);
    /// Any account, the built-in ones included.
    std::optional<Account> findAccount(const std::string& gameuid);
    /// Stores an account as it stands. Its player sees that at the next login.
    void save(const Account& account);

private:
    double serverTime() const;
    Account findOrCreate(const std::string& uid);
    Record carryOut(const Value& fields, double now);

    const Clock& clock_;
    Random& random_;
    const SpecController& specs_;
    std::string signingKey_;
    std::mutex mutex_;
    AccountStore store_;
};

} // namespace tamblewick
