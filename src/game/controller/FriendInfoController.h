#pragma once

#include "engine/core/Owner.h"
#include "game/model/player/SimplePlayer.h"

#include <optional>

namespace tamblewick {

class GamePlayer;

/// The cache of other players' summaries. It answers at once, fetches what it lacks in batches, and keeps what it knows
/// in a local file between runs.
class FriendInfoController : public Owner, Singleton<FriendInfoController> {
public:
    /// The first use in a run loads the file.
    static FriendInfoController& instance();

    /// The newest summary of that id. An id that is not cached is queued for a lookup.
    std::optional<SimplePlayer> checkUser(const std::string& id);
    /// `checkUser`, or a placeholder that holds only the id.
    SimplePlayer getUser(const std::string& id);

    void addNewUser(const SimplePlayer& user) { users_vec_.push_back(user); }
    /// Takes a list of summary records, and saves.
    void addNewFriendsInfo(const Value& records);
    /// Replaces the summary of a player who is cached already, and saves.
    void updateFriend(const GamePlayer& player);
    void pushActionData(const std::string& id);
    void saveFriendInfo() const;

    static const std::vector<SimplePlayer>& strangerArr();

private:
    friend class Singleton<FriendInfoController>;

    void initFriendsMes();

    std::string path_;
    std::vector<SimplePlayer> users_vec_; ///< oldest first
    std::vector<std::string> listData_;   ///< the ids to look up
};

} // namespace tamblewick
