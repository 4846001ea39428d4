/*
 * Turns an account and its parts into the records, lists and packed texts sent to the client.
 * accountRecord gathers the whole farm and calls the smaller functions, several of which are also
 * declared in the header so that one part can be sent alone. Nothing here changes the account. The
 * keys and separators are a format that the reader must share, so they cannot be altered on this
 * side only.
 */
#include "gateway/account/AccountRecords.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/MessageData.h"

#include <fmt/format.h>

namespace tamblewick {
namespace {

// Each converter receives the owner as well, since the entries do not hold the gameuid that their
// records carry. The order is kept, and no entries give an empty list.
template <class Entry>
List recordsOn(const Account& owner, const std::vector<Entry>& entries,
               Record (*recordOf)(const Account&, const Entry&)) {
    List records;
    for (const auto& entry : entries)
        records.push_back(recordOf(owner, entry));
    return records;
}

// A field goes out as an object with a planting time added. An empty itemId, meaning that nothing
// grows, is sent as "0".
Record fieldRecord(const Account& owner, const Account::Field& field) {
    Record record = objectRecord(owner, {field.id, field.itemId.empty() ? "0" : field.itemId, field.x, field.y});
    record.set("plant_time", field.plantTime);
    return record;
}

// The message's own id is sent; knownAs is left out.
Record messageRecord(const Account& owner, const Account::Message& message) {
    return MessageData{owner.gameuid, message.writer, message.id, message.text, message.type, message.time}.toRecord();
}

// MissionData knows no owner, so the gameuid is added afterwards.
Record missionRecord(const Account& owner, const MissionData& mission) {
    Record record = mission.toRecord();
    record.set("gameuid", owner.gameuid);
    return record;
}

} // namespace

// Holds what the client needs to build the farm. Members such as lastLogin, sharedOnDay and
// inviters are not included. The level is not sent as such, only the exp from which it follows.
Record accountRecord(const Account& account) {
    Record record{
        {"coin", account.coin},
        {"gem", account.gem},
        {"love", account.love},
        {"extend", account.farmExtensions},
        {"crop_extend", account.fieldExtensions},
        {"title", loginTitle(account)},
        {"skill", account.skill.text()},
        {"skill_time", account.skillTime},
        {"items", itemRecords(account.items, "item_id")},
        {"user_fields", recordsOn(account, account.fields, fieldRecord)},
        {"user_deco", recordsOn(account, account.decorations, objectRecord)},
        {"user_ranch", recordsOn(account, account.ranches, objectRecord)},
        {"user_animal", recordsOn(account, account.animals, animalRecord)},
        {"user_pet", recordsOn(account, account.pets, petRecord)},
        {"user_friend", join(account.friends, ',')},
        {"user_task", orderRecord(account.order)},
        {"user_missions", missionRecords(account)},
        {"user_actions", itemRecords(account.harvests, "action_id")},
        {"user_message", recordsOn(account, account.board, messageRecord)},
        {"user_factory", factoryRecord(account.factory)},
    };
    // The summary's keys must stay distinct from those above, because they are appended to the
    // same record.
    for (const auto& [key, value] : summaryRecord(account))
        record.append(key, value);
    return record;
}

Record summaryRecord(const Account& account) {
    return {{"gameuid", account.gameuid},
            {"name", account.name},
            {"sex", account.sex},
            {"exp", account.exp},
            {"achieve", achievementText(account)}};
}

Record objectRecord(const Account& owner, const Account::Object& object) {
    return {{"gameuid", owner.gameuid},
            {"data_id", object.id},
            {"item_id", object.itemId},
            {"positionx", object.x},
            {"positiony", object.y}};
}

// The house_id is the id of the ranch in which the animal lives, and matches a data_id in
// user_ranch.
Record animalRecord(const Account& owner, const Account::Animal& animal) {
    return {{"gameuid", owner.gameuid},
            {"data_id", animal.id},
            {"item_id", animal.itemId},
            {"house_id", animal.ranchId},
            {"feedTime", animal.feedTime}};
}

Record petRecord(const Account& owner, const Account::Pet& pet) {
    return {{"gameuid", owner.gameuid},
            {"item_id", pet.itemId},
            {"skillLevel", itemListText(pet.skills)},
            {"refillTime", pet.refillTime}};
}

// Finished formulas come first in the queue, so their number is also the index of the first
// unfinished one: with the queue a:b:c and 1 finished, workTimeIndex 1 points to b, and workTime
// is when b started.
Record factoryRecord(const Account::Factory& factory) {
    return {{"formulas", join(factory.queue, ':')},
            {"workTimeIndex", factory.finished},
            {"workTime", factory.startTime},
            {"expand", factory.extraSlots},
            {"other", fmt::format("{}", fmt::join(factory.unlocked, ":"))}};
}

Record orderRecord(const Account::Order& order) {
    // Without goods there is no order, and the record has no my_order key at all.
    if (order.goods.empty())
        return {};
    // Four parts are separated by semicolons: the NPC, the goods, the reward as id:count, and the
    // time. A price of 120 makes the third part the coin id followed by ":120".
    return {{"my_order", fmt::format("{};{};{}:{};{}", Configrations::NPC_NONE, itemListText(order.goods),
                                     Configrations::REWARD_COIN, order.price, numberText(order.time))}};
}

List missionRecords(const Account& account) {
    return recordsOn(account, account.missions, missionRecord);
}

// The key for the id depends on the list: "item_id" for items, "action_id" for harvests, and "id"
// unless the caller names another.
Record itemRecord(const OwnedItem& item, const char* idKey) {
    return {{idKey, item.itemid}, {"count", item.count}};
}

List itemRecords(const std::vector<OwnedItem>& items, const char* idKey) {
    List records;
    for (const auto& item : items)
        records.push_back(itemRecord(item, idKey));
    return records;
}

// There are always three parts, in the order crops, trees, animals: "1", "0" and "2" give "1|0|2",
// and a new account gives "||".
std::string achievementText(const Account& account) {
    return fmt::format("{}", fmt::join(account.achievements, "|"));
}

// A reward due at 5000 after 3 days taken is written as "5000:3".
std::string loginTitle(const Account& account) {
    return fmt::format("{}:{}", numberText(account.nextLoginReward), account.loginStreak);
}

} // namespace tamblewick
