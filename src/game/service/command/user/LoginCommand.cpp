/*
 * Logs the user in and builds a fresh local player from the answer. The new player replaces the
 * old one, is counted as a login, and only then does the callback run, so it can rely on both.
 */
#include "game/service/command/user/LoginCommand.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"

namespace tamblewick {
namespace {

TreasuresActivity readOffer(const Value& offer) {
    return {offer["time"].isTruthy() ? offer["time"].toNumber() : 0, itemsFromRecords(offer[Configrations::LITTLEGEM]),
            itemsFromRecords(offer[Configrations::LARGEGEM])};
}

void logIn(const Value& answer) {
    GameController& game = GameController::instance();
    const auto player = std::make_shared<GamePlayer>(answer["user_account"]);
    // Strangers come from a request of their own, so at a repeated login they are carried over
    // before the old player is replaced.
    if (game.localPlayer)
        player->strangers = game.localPlayer->strangers;
    // Both pointers share one object, so a login also ends a visit to another farm.
    game.localPlayer = game._curPlayer = player;
    Command::countLogin();
    game.isNewer = answer["is_new"].isTruthy();

    if (answer["ad_ids"].isTruthy())
        Configrations::instance().AD_ids = answer["ad_ids"];
    if (answer["treasuresActivity"].isTruthy())
        Configrations::instance().treasuresActivity = readOffer(answer["treasuresActivity"]);
}

} // namespace

LoginCommand::LoginCommand(Callback callBack)
    : AbstractCommand(Command::LOGIN, {{"name", GameController::instance().userID}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          // Without an account nothing is replaced or counted, and the failure
                          // policy runs instead of the callback.
                          if (!answer["user_account"].isRecord())
                              return Command::fail();
                          logIn(answer);
                          callBack();
                      }) {}

} // namespace tamblewick
