/*
 * Handles what players do with one another. A friendship stands in the friends lists of both
 * accounts, so befriend and removeFriend change the two together. An invitation is a message on
 * the invited player's board, which invite posts and accept looks for. Built-in farmers answer at
 * once, and their farms are brought up to date when someone visits.
 */
#include "gateway/account/Farms.h"
#include "gateway/routes/RouteTable.h"

#include <set>

namespace tamblewick {
namespace {

constexpr std::size_t STRANGERS_SUGGESTED = 5;
constexpr std::size_t MOST_LOOKED_UP = 10'000;
constexpr std::size_t FIELDS_HELPED = 5;
constexpr int LOVE_FOR_HELP = 2;

// Gives 0 for a farm never helped, which lets the first help pass the waiting time. The times are
// kept by the helper, one for each farm.
double lastHelp(const Account& helper, const Account& farm) {
    const auto help = helper.helpTimes.find(farm.gameuid);
    return help == helper.helpTimes.end() ? 0 : help->second;
}

bool hasInvitation(const Account& invited, const Account& from) {
    return std::ranges::any_of(invited.board, [&](const Account::Message& message) {
        return message.type == Configrations::MESSTYPE_INVITE && message.writer == from.gameuid;
    });
}

// Checks each side by itself, so a repeated call adds no duplicates and a friendship known to one
// side only is completed.
void befriend(Account& a, Account& b) {
    if (!a.isFriend(b.gameuid))
        a.friends.push_back(b.gameuid);
    if (!b.isFriend(a.gameuid))
        b.friends.push_back(a.gameuid);
}

/// Takes from the player's board the notice whose button sent the request, as the client does.
void dropNotice(GatewayRequest& request, const Account& writer) {
    // The id alone is not enough: the writer must match too, or the button could remove a notice
    // from somebody else.
    std::erase_if(request.player.board, [&, id = request.entryId()](const Account::Message& message) {
        return message.knownAs == id && message.writer == writer.gameuid;
    });
}

Record visit(GatewayRequest& request) {
    auto& host = request.other(request.text("friend_gameuid"));
    // Must come before the record is made, or the visitor would see crops and animals as they were
    // left at the last visit.
    if (host.isBuiltIn())
        tendFarm(host, request.specs, request.now);
    // invite reads this to tell what "data_id" means.
    request.player.isVisiting = true;
    return {{"friend_account", accountRecord(host)}, {"lastHelp", lastHelp(request.player, host)}};
}

Record help(GatewayRequest& request) {
    auto& player = request.player;
    auto& host = request.other(request.text("target"));
    refuseUnless(request.hasWaited(lastHelp(player, host), Configrations::HELP_CD), "that farm has been helped today");
    player.helpTimes[host.gameuid] = request.now;
    // The same shift as speeding a field, but it costs the helper no item.
    for (auto* field : listedFields(request, host, FIELDS_HELPED))
        field->plantTime -= Configrations::SPEED_TIME * 60;
    player.gain({"love", LOVE_FOR_HELP});
    host.post({request.entryId(), player.gameuid, Configrations::MESSTYPE_HELP, "", request.now});
    return searchWithDog(request, host);
}

Record suggestStrangers(GatewayRequest& request) {
    const auto& player = request.player;
    auto candidates = request.store.gameuids();
    std::erase_if(candidates, [&](const auto& id) { return id == player.gameuid || player.isFriend(id); });
    List strangers;
    // Stops at five strangers or when the candidates run out, so the list may be shorter. New
    // accounts are drawn and passed over without counting.
    while (strangers.size() < STRANGERS_SUGGESTED && !candidates.empty()) {
        if (const auto account = request.store.find(request.random.take(candidates)); !account->isNew)
            strangers.push_back(summaryRecord(*account));
    }
    return {{"strangers", strangers}};
}

/// The cache asks by texts, perhaps for one id many times, and the find form by a number.
Record lookUp(GatewayRequest& request) {
    std::set<std::string> asked;
    List summaries;
    for (const auto& id : request.list("friends", MOST_LOOKED_UP)) {
        // insert reports whether the text was new, so an id that is asked for again is answered
        // once.
        if (!asked.insert(id.toText()).second)
            continue;
        // Unknown ids are left out of the reply without an error.
        if (const auto account = request.store.find(id.toText()))
            summaries.push_back(summaryRecord(*account));
    }
    return {{"friends", summaries}};
}

Record invite(GatewayRequest& request) {
    auto& player = request.player;
    auto& invited = request.other(request.text("target"));
    // On a visit "data_id" is the next id of the visited board; at home it names a notice on the player's own.
    if (!player.isVisiting)
        dropNotice(request, invited);
    // A built-in farmer has nobody to accept, so the friendship begins at once. Others get one
    // invitation at a time, and asking again changes nothing.
    if (invited.isBuiltIn())
        befriend(player, invited);
    else if (!player.isFriend(invited.gameuid) && !hasInvitation(invited, player))
        invited.post({request.entryId(), player.gameuid, Configrations::MESSTYPE_INVITE, "", request.now});
    return {};
}

Record accept(GatewayRequest& request) {
    auto& player = request.player;
    auto& inviter = request.other(request.text("target"));
    // The client may still show an invitation that a visitor has pruned, or whose deletion it has not heard of.
    const bool wasShown = std::erase(player.inviters, inviter.gameuid) > 0;
    // Existing friends pass as well, so accepting twice does no harm.
    refuseUnless(wasShown || hasInvitation(player, inviter) || player.isFriend(inviter.gameuid),
                 "there is no such invitation");
    // Only after the check, since this may delete the very invitation that hasInvitation looks
    // for.
    dropNotice(request, inviter);
    befriend(player, inviter);
    return {};
}

// Removes both sides. For players who are not friends it does nothing and still succeeds.
Record removeFriend(GatewayRequest& request) {
    auto& former = request.other(request.text("target"));
    std::erase(request.player.friends, former.gameuid);
    std::erase(former.friends, request.player.gameuid);
    return {};
}

} // namespace

RouteTable friendRoutes() {
    return {
        {Routes::VISITFRIEND, visit},        {Routes::HELPFRIEND, help},     {Routes::GETSTRANGERS, suggestStrangers},
        {Routes::GETUSERINFO, lookUp},       {Routes::INVITEFRIEND, invite}, {Routes::ACCEPTFRIEND, accept},
        {Routes::REMOVEFRIEND, removeFriend}};
}

} // namespace tamblewick
