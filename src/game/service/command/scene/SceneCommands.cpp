/*
 * Sends the requests that change a farm scene and applies the answers that carry a price or an
 * object. Weeds and dug-up decorations both go through `placeAtHome`, which updates the player's
 * data first and the visible farm second. Digging runs in a fixed order: charge, clear away, hand
 * out, show. Skill reports leave the local state to their callbacks.
 */
#include "game/service/command/scene/SceneCommands.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/model/avatar/Tile.h"
#include "game/model/entity/EntityItem.h"
#include "game/view/FarmScene.h"
#include "game/view/panel/reward/RewardPanel.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// Gives the local player a decoration, unless it is already there, and shows it if that farm is on view.
void placeAtHome(const Value& record) {
    GamePlayer& player = localPlayer();
    const auto item = std::make_shared<EntityItem>(record);
    // The record that `finishDigging` builds names no owner, so the owner is set here.
    item->gameuid = player.gameuid;
    // `data_id` identifies a decoration. If the player already has it, nothing is added to the
    // list or the farm, so a repeated record makes no double.
    if (std::ranges::count(player.decorationItems, item->data_id, &EntityItem::data_id) > 0)
        return;
    player.addDecoration(item);
    if (FarmScene* farm = homeFarm())
        farm->addEntity(item);
}

AnswerHandler finishDigging(const EntityItem& dug, Callback clearAway) {
    // The values are copied now, because the answer comes later and the dug entity may be gone by
    // then.
    const Record place{{"data_id", dug.data_id}, {"positionx", dug.positionx}, {"positiony", dug.positiony}};
    return [place, clearAway = std::move(clearAway)](const Value& answer) {
        const OwnedItem cost = OwnedItem::fromRecord(answer["cost"]);
        // Any currency other than "gem", even a missing one, is booked as coins. The count goes to
        // `credit` with the sign that the server gave it.
        localPlayer().credit({cost.itemid == "gem" ? "gem" : "coin", cost.count});
        // The object has to go before the reward is placed. A found decoration takes over its
        // `data_id` and position, and `placeAtHome` would turn it down if the old object were
        // still among the player's decorations.
        clearAway();

        const OwnedItem reward = OwnedItem::fromRecord(answer["reward"]);
        // Nothing was found: the price stays charged and no panel opens.
        if (reward.itemid.empty())
            return;
        if (answer["hasDeco"].isTruthy()) {
            Record found = place;
            found.set("item_id", reward.itemid);
            placeAtHome(found);
        } else {
            localPlayer().credit(reward);
        }
        openPanel<RewardPanel>(reward.itemid, reward.count);
    };
}

} // namespace

CreatWeed::CreatWeed(const Tile& tile, double dataid, Callback callBack)
    : AbstractCommand(Command::CREATWEED, {{"x", tile.x}, {"y", tile.y}, {"data_id", dataid}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          callBack();
                          // The callback has run whether or not a weed was granted; without a
                          // record there is simply nothing to place.
                          if (answer["weed"].isRecord())
                              placeAtHome(answer["weed"]);
                      }) {}

UserSkillCommand::UserSkillCommand(List speedArr, Callback callBack)
    : AbstractCommand(Command::UserSkill, {{"speed", std::move(speedArr)}}, std::move(callBack)) {}

HelpFriendCommand::HelpFriendCommand(const std::string& friend_gameuid, List speedArr, int dataid,
                                     AnswerHandler callBack)
    : AbstractCommand(Command::HELPFRIEND,
                      {{"target", friend_gameuid}, {"speed", std::move(speedArr)}, {"data_id", dataid}},
                      [callBack = std::move(callBack)](const Value& answer) { callBack(answer["dog"]); }) {}

SearchingCommand::SearchingCommand(const EntityItem& entity, Callback callBack)
    : AbstractCommand(Command::SEARCHING, {{"data_id", entity.data_id}}, finishDigging(entity, std::move(callBack))) {}

CreatRanchCommand::CreatRanchCommand(Record ranch, Record animal, Callback callBack)
    : AbstractCommand(Command::CREATRANCH, {{"ranch", std::move(ranch)}, {"animal", std::move(animal)}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          const std::string currency = answer["change"]["type"].toText();
                          // Unlike digging, this has no default currency: with any other type
                          // nothing is charged, yet the callback still runs.
                          if (currency == "gem" || currency == "coin")
                              localplayer().credit({currency, answer["change"]["number"].toInt()});
                          callBack();
                      }) {}

} // namespace tamblewick
