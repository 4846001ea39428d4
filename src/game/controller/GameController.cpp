#include "game/controller/GameController.h"

#include "engine/core/Memory.h"
#include "engine/device/Runtime.h"
#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/PlatForm.h"
#include "game/controller/AnimalController.h"
#include "game/controller/DialogController.h"
#include "game/controller/UiController.h"
#include "game/controller/UpdateController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/service/command/user/LoginCommand.h"
#include "game/view/FarmScene.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/loading/CloudLoadingScreen.h"
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/news/AdvertPanel.h"
#include "game/view/panel/profile/CreatPersonPanel.h"
#include "game/view/panel/reward/LevelUpPanel.h"
#include "game/view/panel/reward/LoginRewardPanel.h"

namespace tamblewick {

GamePlayer& localPlayer() {
    return *GameController::instance().localPlayer;
}

GamePlayer& currentPlayer() {
    return *GameController::instance().currentPlayer();
}

void GameController::show(std::shared_ptr<Sprite> layer) {
    layer_ = std::move(layer);
    sceneLayer_ = layer_->add<Sprite>();
    uiLayer_ = layer_->add<Sprite>();
    dialogLayer_ = layer_->add<Sprite>();
    DialogController::instance().setLayer(dialogLayer_);
    effectLayer = layer_->add<TweenEffectLayer>();
    showLoading();
}

void GameController::start() {
    VoiceController::instance().init();
    logIn();
    PlatForm::getProducts();
}

void GameController::logIn() {
    LoginCommand{loading_.until(guard([this] { onLogin(); }))};
    isLoggingIn_ = true;
    showLoading();
}

void GameController::onLogin() {
    LoginFarm();
    AnimalController::instance().checkPet();
    if (!std::exchange(hasLoggedIn_, true)) {
        if (!isNewer && !VersionMes().empty())
            openPanel<AdvertPanel>();
        GetStrangersCommand{[] {}};
    }
    if (localPlayer->canGetLoginReward() && !isNewer)
        openPanel<LoginRewardPanel>();
    PlatForm::resumePurchases();
}

void GameController::LoginFarm() {
    if (currentFarm)
        currentFarm->dispose();
    currentFarm.reset();
    currentFarm = sceneLayer_->add<FarmScene>();
    resetTools();
    UiController::instance().refresh(uiLayer_);
    DialogController::instance().destroy();
    // A farm asked for since is on its way, and touches wait for it.
    if (loading_.isBusy())
        showLoading();
    AnimalController::instance().reset();
    UpdateController::instance().checkMes();
    after(1000, [this] { hideLoading(); });
    if (!isNewer) {
        countDownToAdvert();
    } else if (!std::exchange(hasAskedForProfile_, true)) {
        openPanel<CreatPersonPanel>();
        currentFarm->setScale(2);
    }
}

void GameController::countDownToAdvert() {
    if (!Configrations::instance().AD_BANNER && advertCounter_ <= 1) {
        PlatForm::showAD(PlatForm::INTERSTITIAL_AD);
        advertCounter_ = ADVERT_COUNTER_START;
    }
    --advertCounter_;
}

void GameController::visitFriend(const std::string& tgameuid) {
    if (loading_.isBusy())
        return;
    if (tgameuid.empty() || tgameuid == localPlayer->gameuid)
        return logIn();
    UserVisitFriendCommand{tgameuid, loading_.until(guard([this] { LoginFarm(); }))};
    isLoggingIn_ = false;
    showLoading();
}

void GameController::takeTool(const std::string& tool, std::string_view icon) {
    selectTool = tool;
    UiController::instance().showToolStateButton(tool, Game::assets().getTexture(icon));
}

void GameController::dropTool() {
    selectSeed.clear();
    selectTool.clear();
    UiController::instance().hideToolStateButton();
}

void GameController::resetTools() {
    dropTool();
    UpdateController::instance().sendUpdateList();
}

void GameController::tick() {
    AnimalController::instance().tick();
}

void GameController::levelUp() {
    openExclusivePanel<LevelUpPanel>();
    PlatForm::submitScore(localPlayer->level());
    if (isHomeModel())
        AnimalController::instance().checkPet();
}

void GameController::onKeyCancel() {
    if (DialogController::instance().hasPanel())
        closeDialogs();
    else
        openPanel<ConfirmPanel>(getString("warnintLeave"), [] { Runtime::instance().exit(); });
}

void GameController::closeDialogs() {
    DialogController::instance().destroy();
    // A login answers or fails within the time-out, and what is touched meanwhile would act on the books that it
    // replaces. Once the game has offered to quit, the player may go on without it.
    if (loading_.isBusy() && isLoggingIn_ && !Command::hasGivenUp())
        showLoading();
}

void GameController::showLoading() {
    if (!loadingScreen_)
        loadingScreen_ = std::make_shared<CloudLoadingScreen>();
    // Above every dialog, but beneath the toasts on top, which take no touches and tell why the game starts again.
    loadingScreen_->removeFromParent();
    const auto& open = dialogLayer_->children();
    auto place = open.size();
    while (place > 0 && std::dynamic_pointer_cast<WarnnigTipPanel>(open[place - 1]))
        --place;
    dialogLayer_->addChildAt(loadingScreen_, place);
    // A finger that went down before them would still act when it is lifted.
    Stage::instance().fingers().cancelAll();
}

void GameController::hideLoading() {
    if (!loadingScreen_)
        return;
    const auto takeAway = guard([this] {
        // By now the start-up picture, the buffers of loading and any earlier farm have gone.
        releaseFreeMemory();
        // The clouds of a load sent since stay until its own farm stands.
        if (!loadingScreen_->parent() || loading_.isBusy())
            return;
        loadingScreen_->removeFromParent();
        layer_->setAlpha(1);
    });
    loadingScreen_->tween({.seconds = 2, .alpha = 0.1, .onComplete = takeAway});
}

} // namespace tamblewick
