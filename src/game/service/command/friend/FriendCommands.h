#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Fetches summaries into the cache.
struct GetFriendsInfo : AbstractCommand {
    explicit GetFriendsInfo(const std::vector<std::string>& ids);
};

/// Looks for one player. `onFound` receives the summary record, or nothing when there is no such player.
struct FindFriendCommand : AbstractCommand {
    FindFriendCommand(int id, AnswerHandler onFound, const Callback& onError);
};

/// Adds the server's suggestions to the local player's strangers.
struct GetStrangersCommand : AbstractCommand {
    explicit GetStrangersCommand(Callback callBack);
};

struct InviteFriend : AbstractCommand {
    InviteFriend(const std::string& friend_gameuid, int data_id, Callback callBack);
};

struct AcceptFriend : AbstractCommand {
    AcceptFriend(const std::string& friend_gameuid, int data_id, Callback callBack);
};

struct RemoveFriendCommand : AbstractCommand {
    RemoveFriendCommand(const std::string& friend_gameuid, Callback callBack);
};

/// Fetches another player's account and makes it the one that is shown.
struct UserVisitFriendCommand : AbstractCommand {
    UserVisitFriendCommand(const std::string& friend_gameuid, Callback callBack);
};

/// Adds entries to a message board and deletes others.
struct UpdateMessagesCommand : AbstractCommand {
    UpdateMessagesCommand(List addMesArr, List delMesArr, Callback callBack, Callback onFailure = {});
};

} // namespace tamblewick
