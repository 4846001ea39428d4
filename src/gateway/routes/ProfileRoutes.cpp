/*
 * Opens a player's session and keeps the name and sex of the profile. Login refreshes the streak
 * and what depends on the message board before the account is turned into the answer. The first
 * profile is free, while later changes cost gems.
 */
#include "gateway/routes/RouteTable.h"

namespace tamblewick {
namespace {

int sexOf(const GatewayRequest& request, std::string_view key) {
    return request.whole(key, Configrations::CHARACTER_BOY, Configrations::CHARACTER_GIRL);
}

Record logIn(GatewayRequest& request) {
    auto& player = request.player;
    player.lastLogin = request.now;
    player.isVisiting = false;
    // Rebuilt from the invitations on the board, one entry per message, so a writer may appear
    // twice.
    player.inviters.clear();
    for (auto& message : player.board) {
        message.knownAs = message.id;
        if (message.type == Configrations::MESSTYPE_INVITE)
            player.inviters.push_back(message.writer);
    }
    // Comes before accountRecord so that the client is shown the settled streak.
    settleLoginStreak(player, request.now);
    return {{"user_account", accountRecord(player)},
            {"is_new", player.isNew},
            {"treasuresActivity", gemOfferRecord(request)}};
}

Record createProfile(GatewayRequest& request) {
    auto& player = request.player;
    refuseUnless(player.isNew, "the profile has been made");
    player.isNew = false;
    player.name = request.text("name", Configrations::LONGEST_NAME);
    player.sex = sexOf(request, "sex");
    return {};
}

Record changeName(GatewayRequest& request) {
    // A name refused on the next line costs nothing, because the Refusal keeps the account from
    // being saved.
    request.player.spend({"gem", Configrations::CHANGE_NAME_COST});
    request.player.name = request.text("newname", Configrations::LONGEST_NAME);
    return {};
}

Record changeSex(GatewayRequest& request) {
    request.player.spend({"gem", Configrations::CHANGE_SEX_COST});
    request.player.sex = sexOf(request, "newsex");
    return {};
}

} // namespace

RouteTable profileRoutes() {
    return {{Routes::LOGIN, logIn},
            {Routes::CREATPERSON, createProfile},
            {Routes::CHANGENAME, changeName},
            {Routes::CHANGESEX, changeSex}};
}

} // namespace tamblewick
