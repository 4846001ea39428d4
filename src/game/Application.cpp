/*
 * Hands the settings to the configuration, the remoting and the game once all members are built,
 * and answers the models' calls by passing them to the controllers. The models thus reach the
 * display and the friend list through the ModelHost interface alone.
 */
#include "game/Application.h"

#include "engine/device/Runtime.h"

namespace tamblewick {

Application::Application(Runtime& runtime, const Settings& settings)
    : runtime_(runtime), date_(runtime.services().clock),
      assets_(runtime.services().graphics, runtime.services().assetFolder), voice_(runtime.services().audio) {
    configrations_.GATEWAY = settings.gatewayUrl();
    remoting_.SIG_KEY = settings.signingKey;
    game_.userID = settings.userId;
}

Application::~Application() {
    // Views may call the controllers as they go, so they go first.
    runtime_.overlay().disposeChildren();
    runtime_.stage().disposeChildren();
}

GamePlayer* Application::currentPlayer() {
    return game_.currentPlayer();
}

void Application::currencyChanged(Currency currency) {
    // Without its layer the display has no bars to refresh, so the change is not shown here.
    if (!hud_.UILayer())
        return;
    switch (currency) {
    case Currency::Coin:
        return hud_.configCoinBar();
    case Currency::Gem:
        return hud_.configGemBar();
    case Currency::Exp:
        return hud_.configExpBar();
    case Currency::Love:
        return hud_.configLoveBar();
    }
}

void Application::levelRose() {
    // A level gained while another model than the home one is in play starts no level-up.
    if (game_.isHomeModel())
        game_.levelUp();
}

void Application::checkUser(const std::string& id) {
    FriendInfoController::instance().checkUser(id);
}

void Application::addNewUser(const SimplePlayer& user) {
    FriendInfoController::instance().addNewUser(user);
}

SimplePlayer Application::getUser(const std::string& id) {
    return FriendInfoController::instance().getUser(id);
}

} // namespace tamblewick
