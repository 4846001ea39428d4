/*
 * Answers questions about one player's account and changes what the player owns. gain and spend
 * both go through change, which picks the currency member or the item list, and every total is
 * then checked and written in changeTotal.
 */
#include "gateway/account/Account.h"

#include "game/gameconfig/Configrations.h"
#include "game/model/player/SimplePlayer.h"
#include "gateway/account/Refusal.h"

#include <utility>

namespace tamblewick {
namespace {

// The sum is taken in 64 bits so that an overflow shows: 2147483647 + 1 is refused instead of
// wrapping. The total is written only after both checks.
void changeTotal(int& total, int change) {
    const auto sum = std::int64_t{total} + change;
    refuseUnless(sum >= 0, "the player does not have that much");
    refuseUnless(std::in_range<int>(sum), "the total would be out of range");
    total = static_cast<int>(sum);
}

void change(Account& account, const OwnedItem& item, int sign) {
    static const std::map<std::string, int Account::*> currencies{
        {"coin", &Account::coin}, {"gem", &Account::gem}, {"exp", &Account::exp}, {"love", &Account::love}};

    // A negative count would turn spending into gaining. With counts from 0 up, the product with
    // the sign always fits an int.
    refuseUnless(item.count >= 0, "a count is negative");
    if (item.isCurrency())
        changeTotal(account.*currencies.at(item.itemid), sign * item.count);
    else if (item.count > 0)
        addCount(account.items, {item.itemid, sign * item.count});
}

} // namespace

int countOf(const std::vector<OwnedItem>& list, std::string_view id) {
    const auto* entry = findBy(list, &OwnedItem::itemid, id);
    return entry ? entry->count : 0;
}

// A new id starts at 0, so a negative change to it is refused. An entry that falls to 0 stays in
// the list.
void addCount(std::vector<OwnedItem>& list, const OwnedItem& change) {
    auto* entry = findBy(list, &OwnedItem::itemid, change.itemid);
    changeTotal((entry ? *entry : list.emplace_back(OwnedItem{change.itemid})).count, change.count);
}

int Account::Pet::skillLevel(std::string_view skillId) const {
    return countOf(skills, skillId);
}

bool Account::isFriend(std::string_view other) const {
    // Neighbours count as friends without being in the list.
    return SimplePlayer::isNeighbour(other) || std::ranges::find(friends, other) != friends.end();
}

bool Account::hasObject(int id) const {
    return findBy(decorations, &Object::id, id) || findBy(ranches, &Object::id, id);
}

int Account::level() const {
    return Configrations::expToGrade(exp);
}

int Account::side() const {
    return Configrations::INIT_Tile + 2 * farmExtensions;
}

void Account::gain(const OwnedItem& item) {
    change(*this, item, 1);
}

void Account::spend(const OwnedItem& item) {
    change(*this, item, -1);
}

void Account::gainAll(const std::vector<OwnedItem>& list) {
    for (const auto& item : list)
        gain(item);
}

// Entries are taken in turn, so an id listed twice is checked against what is left: with 5 owned,
// 3 and 3 fail at the second.
void Account::spendAll(const std::vector<OwnedItem>& list) {
    for (const auto& item : list)
        spend(item);
}

// The search starts over for each id tried: with 4 and 5 taken, a message with id 4 is filed as 6.
void Account::post(Message message) {
    while (findBy(board, &Message::id, message.id))
        ++message.id;
    board.push_back(std::move(message));
}

} // namespace tamblewick
