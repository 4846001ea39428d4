/*
 * Turns a signed remote call into changed accounts and an encoded answer. answer() decodes and
 * verifies the call, then runs carryOut inside a store transaction; that finds the player, picks
 * the handler by command name and saves what it changed. A Refusal becomes an ordinary answer with
 * a code, while other standard exceptions become a fault. answer, accountOf, findAccount and save
 * take mutex_, and carryOut and findOrCreate expect their caller to hold it.
 */
#include "gateway/server/Gateway.h"

#include "engine/remoting/Packet.h"
#include "engine/remoting/Signature.h"
#include "gateway/account/Farms.h"
#include "gateway/routes/RouteTable.h"

#include <cmath>

namespace tamblewick {
namespace {

/// The "__code" of an answer.
enum Code { Done, Refused };

RouteTable allRoutes() {
    RouteTable routes;
    // merge keeps an entry that is already there, so a name used by two areas stays with the
    // earlier one.
    for (const auto area : {profileRoutes, farmActionRoutes, farmRoutes, skillRoutes, rewardRoutes, shopRoutes,
                            factoryRoutes, missionRoutes, friendRoutes, boardRoutes, petRoutes})
        routes.merge(area());
    return routes;
}

} // namespace

Gateway::Gateway(const Clock& clock, Random& random, const SpecController& specs, std::string signingKey,
                 std::string databasePath)
    : clock_(clock), random_(random), specs_(specs), signingKey_(std::move(signingKey)),
      store_(std::move(databasePath)) {
    store_.transact([this] {
        // Built-in accounts are added to an empty store only, so a restart leaves the stored ones
        // alone.
        if (!store_.gameuids().empty())
            return;
        for (const auto& account : builtInAccounts(specs_, serverTime()))
            store_.save(account);
    });
}

std::string Gateway::answer(std::string_view requestBody) {
    const auto call = decodeCall(requestBody).value_or(RemotingCall{});
    const std::scoped_lock lock(mutex_);
    // Taken under the lock, so that requests are timed in the order in which they are carried out.
    const double now = serverTime();
    Record answer;
    try {
        const Value& fields = call.argument;
        refuseUnless(call.method == Routes::REMOTE_METHOD && fields.isRecord(), "the request is damaged");
        // The signature is computed over the record, so the check that there is one has to come
        // first.
        refuseUnless(fields[SIGNATURE_FIELD] == signature(signingKey_, fields.record()), "the signature is wrong");
        store_.transact([&] { answer = carryOut(fields, now); });
        answer.set("__code", Done);
    } catch (const Refusal& refusal) {
        answer = {{"__code", Refused}, {"__message", refusal.what()}};
    } catch (const std::exception& error) {
        // A fault of the gateway's own, such as a locked database, is no verdict: the request may be sent again.
        return encodeFault(Record{{"faultCode", "Server.Error"}, {"faultString", error.what()}}, call.responseUri);
    }
    answer.set("__end_time", now);
    return encodeAnswer(answer, call.responseUri);
}

Record Gateway::carryOut(const Value& fields, double now) {
    static const RouteTable routes = allRoutes();
    const RequestFields envelope(fields);
    const auto name = envelope.text("commandName");
    const auto uid = fields["uid"].toText();
    auto player = store_.findByUid(uid);
    // What is sent before the first login of a run has been answered carries no gameuid.
    refuseUnless(fields["gameuid"].isNull() || (player && fields["gameuid"] == player->gameuid),
                 "that is not the user's gameuid");
    // The analytics ping may come before the first login, and nothing is kept of it.
    if (name == Routes::UPDATEACTIONS)
        return {};

    const auto route = routes.find(name);
    refuseUnless(route != routes.end(), "there is no such route");
    refuseUnless(!envelope.text("uid").empty(), "the user id is empty");
    // Login is the one route that creates an account. The uid has been checked above, so none is
    // made for an empty one.
    if (!player && name == Routes::LOGIN)
        player = findOrCreate(uid);
    refuseUnless(player.has_value(), "that user has never logged in");

    // The handler works on the local copy in player. If it throws, save() is skipped and its
    // changes are dropped with the copy.
    GatewayRequest request(fields, *player, store_, specs_, random_, now);
    Record answer = route->second(request);
    request.save();
    return answer;
}

Account Gateway::accountOf(const std::string& uid) {
    const std::scoped_lock lock(mutex_);
    return findOrCreate(uid);
}

std::optional<Account> Gateway::findAccount(const std::string& gameuid) {
    const std::scoped_lock lock(mutex_);
    return store_.find(gameuid);
}

void Gateway::save(const Account& account) {
    const std::scoped_lock lock(mutex_);
    store_.save(account);
}

double Gateway::serverTime() const {
    // Milliseconds become whole seconds: 1700999 gives 1700.
    return std::floor(static_cast<double>(clock_.calendarTime()) / 1000);
}

Account Gateway::findOrCreate(const std::string& uid) {
    if (auto account = store_.findByUid(uid))
        return std::move(*account);
    Account account = starterAccount(specs_, store_.freeGameuid(), uid, serverTime());
    store_.save(account);
    return account;
}

} // namespace tamblewick
