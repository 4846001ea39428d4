#include "gateway/routes/RouteTable.h"

namespace tamblewick {
namespace {

constexpr std::size_t LONGEST_MESSAGE = 100;
constexpr std::size_t MOST_DELETED = 10'000;
// Every client prunes the board that it shows: what is older than this, and all but so many messages and notices.
constexpr double KEPT_SECONDS = 5 * GatewayRequest::DAY;
constexpr int KEPT_OF_A_KIND = 20;

bool isPrunable(const GatewayRequest& request, const Account& owner, const Account::Message& entry) {
    const auto isWritten = [](const Account::Message& message) { return message.type == Configrations::MESSTYPE_MES; };
    const auto asRecent = std::ranges::count_if(owner.board, [&](const Account::Message& message) {
        return isWritten(message) == isWritten(entry) && message.time >= entry.time;
    });
    return asRecent > KEPT_OF_A_KIND || request.hasWaited(entry.time, KEPT_SECONDS);
}

/// An entry's fields lie outside the signature, so only its board, id and text are taken from the request.
void write(GatewayRequest& request, const RequestFields& entry) {
    const auto& writer = request.player.gameuid;
    auto& owner = request.playerOrOther(entry.text("gameuid"));
    const int id = entry.entryId();
    owner.post({id, writer, Configrations::MESSTYPE_MES, entry.text("message", LONGEST_MESSAGE), request.now,
                owner.gameuid == writer ? id : 0});
}

/// The owner may delete any entry and a visitor only what pruning takes. One that is gone already is no failure.
void erase(GatewayRequest& request, const RequestFields& fields) {
    auto& owner = request.playerOrOther(fields.text("gameuid"));
    const bool isOwn = &owner == &request.player;
    const auto* entry =
        findBy(owner.board, isOwn ? &Account::Message::knownAs : &Account::Message::id, fields.entryId());
    if (!entry)
        return;
    refuseUnless(isOwn || isPrunable(request, owner, *entry), "that entry is on another player's board");
    eraseEntry(owner.board, *entry);
}

Record updateBoard(GatewayRequest& request) {
    for (const auto& entry : request.list("delMes", MOST_DELETED))
        erase(request, RequestFields(entry));
    for (const auto& entry : request.list("addMes", 1))
        write(request, RequestFields(entry));
    return {};
}

} // namespace

RouteTable boardRoutes() {
    return {{Routes::LEAVEMESSAGE, updateBoard}};
}

} // namespace tamblewick
