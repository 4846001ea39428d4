/*
 * Keeps summaries of other players in memory and in a local file, and requests those that it
 * lacks. instance() loads the file on first use; checkUser() answers from users_vec_ or queues the
 * id for a shared request. New summaries go to the end of users_vec_, and both the lookup and the
 * load limit rely on that order.
 */
#include "game/controller/FriendInfoController.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/FieldTable.h"
#include "game/service/LocalFiles.h"
#include "game/service/command/friend/FriendCommands.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr std::size_t SUMMARIES_LOADED = 100;
constexpr Milliseconds LOOKUP_DELAY = 500;

} // namespace

FriendInfoController& FriendInfoController::instance() {
    FriendInfoController& cache = Singleton::instance();
    if (cache.path_.empty())
        cache.initFriendsMes();
    return cache;
}

void FriendInfoController::initFriendsMes() {
    // The path also marks the cache as loaded for instance(), and addNewFriendsInfo() below
    // already saves to it.
    path_ = dataFile(Configrations::FRIEND_FILE_NAME);
    List records = recordsOf(readValueFile(path_));
    // The newest are at the end, so 130 records lose their first 30.
    if (records.size() > SUMMARIES_LOADED)
        records.erase(records.begin(), records.end() - SUMMARIES_LOADED);
    addNewFriendsInfo(records);
}

std::optional<SimplePlayer> FriendInfoController::checkUser(const std::string& id) {
    // Records are appended without a check for duplicates, so the search runs from the back to
    // find the latest.
    const auto newest = std::ranges::find(users_vec_.rbegin(), users_vec_.rend(), id, &SimplePlayer::gameuid);
    if (newest != users_vec_.rend())
        return *newest;
    pushActionData(id);
    return std::nullopt;
}

SimplePlayer FriendInfoController::getUser(const std::string& id) {
    // For an unknown player this gives a summary with just the id, while checkUser() has queued
    // the request for the rest.
    return checkUser(id).value_or(SimplePlayer(Record{{"gameuid", id}}));
}

void FriendInfoController::addNewFriendsInfo(const Value& records) {
    for (const Value& record : recordsOf(records))
        users_vec_.emplace_back(record);
    saveFriendInfo();
}

void FriendInfoController::updateFriend(const GamePlayer& player) {
    const auto oldest = std::ranges::find(users_vec_, player.gameuid, &SimplePlayer::gameuid);
    // A player who is not in the cache is not added here.
    if (oldest == users_vec_.end())
        return;
    users_vec_.erase(oldest);
    users_vec_.push_back(player.getSimplePlayer());
    saveFriendInfo();
}

void FriendInfoController::pushActionData(const std::string& id) {
    listData_.push_back(id);
    // Each id starts its own timer, and the first to fire takes the whole list. Ids queued at 0
    // and 300 ms leave together at 500, and the timer at 800 finds nothing to send.
    after(LOOKUP_DELAY, [this] {
        if (!listData_.empty())
            GetFriendsInfo{std::exchange(listData_, {})};
    });
}

void FriendInfoController::saveFriendInfo() const {
    List records;
    for (const SimplePlayer& user : users_vec_)
        records.emplace_back(user.toRecord());
    writeValueFile(path_, records);
}

const std::vector<SimplePlayer>& FriendInfoController::strangerArr() {
    return currentPlayer().strangers;
}

} // namespace tamblewick
