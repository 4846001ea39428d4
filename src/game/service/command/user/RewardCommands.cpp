/*
 * Applies what a claim brought to the local player and calls back last, so the callback already
 * sees the new belongings. A record that yields no item id credits nothing, and the callback still
 * runs.
 */
#include "game/service/command/user/RewardCommands.h"

#include "game/controller/DialogController.h"
#include "game/model/player/GamePlayer.h"
#include "game/view/panel/reward/RewardPanel.h"

namespace tamblewick {

GetLoginRewardCommand::GetLoginRewardCommand(Callback callBack)
    : AbstractCommand(Command::GETLOGINREWARDS, {}, [callBack = std::move(callBack)](const Value& answer) {
          localplayer().setTitle(answer["title"]);
          if (const auto reward = OwnedItem::fromRecord(answer["reward"]); !reward.itemid.empty())
              localplayer().credit(reward);
          // Coins are added whether or not an item came with them.
          localplayer().addCoin(answer["coin"].toInt());
          callBack();
      }) {}

GetFaceLikeReward::GetFaceLikeReward(std::string_view type, Callback callBack)
    : AbstractCommand(Command::GETFACEREWARD, {{"type", type}}, [callBack = std::move(callBack)](const Value& answer) {
          if (const auto reward = OwnedItem::fromRecord(answer["reward"]); !reward.itemid.empty()) {
              localplayer().credit(reward);
              // Opened after the credit, so the panel announces what the player already has.
              openPanel<RewardPanel>(reward.itemid, reward.count);
          }
          callBack();
      }) {}

} // namespace tamblewick
