/*
 * Sends the requests about friends, strangers, visits and message boards. Fetched summaries go to
 * `FriendInfoController`, strangers to the local player, and a visited account becomes the current
 * player. Inviting, accepting, removing and leaving messages change nothing locally, so their
 * callbacks do whatever the screen or the player's copy needs.
 */
#include "game/service/command/friend/FriendCommands.h"

#include "game/controller/FriendInfoController.h"
#include "game/controller/GameController.h"
#include "game/model/FieldTable.h"

namespace tamblewick {

GetFriendsInfo::GetFriendsInfo(const std::vector<std::string>& ids)
    : AbstractCommand(Command::GETUSERINFO, {{"friends", toList(ids)}}, [](const Value& answer) {
          FriendInfoController::instance().addNewFriendsInfo(answer["friends"]);
      }) {}

// `onError` is taken by reference and copied twice, because it serves both as the failure step and
// inside the success step, for an accepted answer that carries no `friends`.
FindFriendCommand::FindFriendCommand(int id, AnswerHandler onFound, const Callback& onError)
    : AbstractCommand(
          Command::GETUSERINFO, {{"friends", List{id}}},
          [onFound = std::move(onFound), onError](const Value& answer) {
              if (!answer["friends"].isTruthy())
                  return onError();
              const List found = recordsOf(answer["friends"]);
              // A `friends` value that yields no records is a valid result, not an error:
              // `onFound` then receives a null value.
              onFound(found.empty() ? Value() : found.front());
          },
          onError) {}

GetStrangersCommand::GetStrangersCommand(Callback callBack)
    : AbstractCommand(Command::GETSTRANGERS, {}, [callBack = std::move(callBack)](const Value& answer) {
          localplayer().addStrangers(answer["strangers"]);
          callBack();
      }) {}

InviteFriend::InviteFriend(const std::string& friend_gameuid, int data_id, Callback callBack)
    : AbstractCommand(Command::INVITEFRIEND, {{"target", friend_gameuid}, {"data_id", data_id}}, std::move(callBack)) {}

AcceptFriend::AcceptFriend(const std::string& friend_gameuid, int data_id, Callback callBack)
    : AbstractCommand(Command::ACCEPTFRIEND, {{"target", friend_gameuid}, {"data_id", data_id}}, std::move(callBack)) {}

RemoveFriendCommand::RemoveFriendCommand(const std::string& friend_gameuid, Callback callBack)
    : AbstractCommand(Command::REMOVEFRIEND, {{"target", friend_gameuid}}, std::move(callBack)) {}

UserVisitFriendCommand::UserVisitFriendCommand(const std::string& friend_gameuid, Callback callBack)
    : AbstractCommand(Command::VISITFRIEND, {{"friend_gameuid", friend_gameuid}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          // A code of 0 does not promise an account. Without a record the failure
                          // policy runs, the shown player stays as it was, and the callback is not
                          // called.
                          if (!answer["friend_account"].isRecord())
                              return Command::fail();
                          const auto host = std::make_shared<GamePlayer>(answer["friend_account"]);
                          // The time stands beside the account in the answer, not inside it, so
                          // the constructor cannot pick it up.
                          host->lastHelpedTime = answer["lastHelp"].toInt();
                          // Only the shown player changes; `localPlayer` still points to the
                          // user's own account. This comes before the callback, so that the
                          // callback already finds the host as the current player.
                          GameController::instance()._curPlayer = host;
                          FriendInfoController::instance().updateFriend(*host);
                          callBack();
                      }) {}

UpdateMessagesCommand::UpdateMessagesCommand(List addMesArr, List delMesArr, Callback callBack, Callback onFailure)
    : AbstractCommand(Command::LEAVEMESSAGE, {{"addMes", std::move(addMesArr)}, {"delMes", std::move(delMesArr)}},
                      std::move(callBack), std::move(onFailure)) {}

} // namespace tamblewick
