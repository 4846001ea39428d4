/*
 * Speeds up randomly picked growing crops and reports their ids to the server, as a skill at home
 * or as help on a visited farm. play() picks one of the two paths by the home mode. Both run
 * speedCrops(), which starts the effect on the crops before the command goes out, and both wrap
 * their answer in request_, so that a new call is dropped while one is busy. The time of the boost
 * is written when the command is sent and again when the answer comes.
 */
#include "game/view/scene/FarmBoosts.h"

#include "engine/core/Random.h"
#include "game/Game.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UpdateController.h"
#include "game/gameconfig/LanguageController.h"
#include "game/gameconfig/SystemDate.h"
#include "game/service/command/scene/SceneCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/component/DesignView.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/entity/PetEntity.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/pet/PetSearchPanel.h"

namespace tamblewick {
namespace {

constexpr int CROPS_HELPED = 5;

void startSkillCooldown() {
    localPlayer().skill_time = toInt(SystemDate::systemTimeS());
}

/// Notes the help on the host's board, if that is still the farm on view.
void recordHelp(const std::string& hostId) {
    // The player is looked up again here because the answer may come after a move to another farm.
    // The ids then differ, and that farm's board and time stay untouched.
    GamePlayer& host = currentPlayer();
    if (host.gameuid != hostId)
        return;
    host.lastHelpedTime = toInt(SystemDate::systemTimeS());
    host.addMessage({.gameuid = hostId,
                     .f_gameuid = localPlayer().gameuid,
                     .data_id = host.takeMessageId(),
                     .type = Configrations::MESSTYPE_HELP,
                     .updatetime = SystemDate::systemTimeS()});
}

} // namespace

void FarmBoosts::play() {
    if (request_.isBusy())
        return;
    if (GameController::instance().isHomeModel())
        useSkill();
    else
        help();
}

// Crops that cannot be sped up are dropped first, then the draw goes on until count is reached or
// no candidate is left. With a count of 5 and three growing crops it gives three ids, and with
// none an empty list.
List FarmBoosts::speedCrops(int count, void (CropEntity::*speed)()) {
    auto growing = scene_.entitiesOf<CropEntity>();
    std::erase_if(growing, [](const auto& field) { return !field->cropItem().canSpeed(); });
    List ids;
    while (std::ssize(ids) < count && !growing.empty()) {
        const auto field = Random::instance().take(growing);
        ids.emplace_back(field->item->data_id);
        (*field.*speed)();
    }
    return ids;
}

void FarmBoosts::useSkill() {
    List ids = speedCrops(localPlayer().skillData.speedCount, &CropEntity::showSkillSpeed);
    // Without a growing crop nothing is sent and no cooldown starts, so the skill is not spent.
    if (ids.empty()) {
        openPanel<WarnnigTipPanel>(getString("skillTip03"));
        return;
    }
    // The server must hear of a crop that was sown a moment ago before it can speed it up.
    UpdateController::instance().sendUpdateList();
    UserSkillCommand{std::move(ids), request_.until([] { startSkillCooldown(); })};
    startSkillCooldown();
}

void FarmBoosts::help() {
    GamePlayer& host = currentPlayer();
    // Only the part that draws on the scene goes through the scene's guard. The record and the
    // coins belong to the players, so they are handled outside it.
    const auto show = scene_.guard([this](const Value& dog) { showHelpAnswer(dog); });
    const auto onAnswer = [hostId = host.gameuid, show](const Value& dog) {
        recordHelp(hostId);
        show(dog);
        // A dog that was intercepted brings no coins home, although the panel still receives the
        // amount.
        if (dog.isRecord() && !dog["rob"].isTruthy())
            localPlayer().addCoin(dog["coin"].toInt());
    };
    // Unlike the skill, help is sent even when no crop could be sped up; the id list is then
    // empty.
    HelpFriendCommand{host.gameuid, speedCrops(CROPS_HELPED, &CropEntity::showHelpSpeed),
                      wrappingAdd(host.cur_mes_dataid, 1), request_.until(onAnswer)};
    host.lastHelpedTime = toInt(SystemDate::systemTimeS());
}

void FarmBoosts::showHelpAnswer(const Value& dog) {
    GameController::instance().effectLayer->addTweenCrop(std::make_shared<Image>(Game::assets().getTexture("loveIcon")),
                                                         {viewSize().width - 100 * viewScale(), viewSize().height / 2});

    const bool intercepted = dog["rob"].isTruthy();
    // The heart above is shown for every answer. The rest needs a dog record and the searching
    // dog, and an interception needs the defending dog as well.
    if (!dog.isRecord() || !scene_.searchDog || (intercepted && !scene_.defenceDog))
        return;
    if (intercepted) {
        scene_.searchDog->playBeBite();
        scene_.defenceDog->petDefence(scene_.searchDog->position());
    } else {
        scene_.searchDog->petSearch();
    }
    openPanel<PetSearchPanel>(dog["coin"].toInt(), intercepted);
}

} // namespace tamblewick
