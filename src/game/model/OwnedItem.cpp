/*
 * Converts id-and-count pairs between server records, `id:count|id:count` texts and OwnedItem
 * values. Rewards take the same path as other lists, with one more pass that swaps numeric
 * currency ids for names after reading, and back before writing.
 */
#include "game/model/OwnedItem.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/FieldTable.h"

namespace tamblewick {
namespace {

// Shared by both directions so that they stay inverse. "gem" has no number here and passes through
// either way unchanged.
constexpr std::pair<int, std::string_view> REWARD_TYPES[] = {
    {Configrations::REWARD_COIN, "coin"}, {Configrations::REWARD_EXP, "exp"}, {Configrations::REWARD_LOVE, "love"}};

} // namespace

OwnedItem OwnedItem::fromRecord(const Value& record, std::string_view idKey) {
    return {record[idKey].toText(), record["count"].toInt()};
}

bool OwnedItem::isCurrency() const {
    return itemid == "coin" || itemid == "gem" || itemid == "exp" || itemid == "love";
}

std::vector<OwnedItem> itemsFromRecords(const Value& list, std::string_view idKey) {
    std::vector<OwnedItem> items;
    for (const Value& record : recordsOf(list))
        items.push_back(OwnedItem::fromRecord(record, idKey));
    return items;
}

std::vector<OwnedItem> parseItemList(std::string_view text) {
    std::vector<OwnedItem> items;
    // "1001:2|1002" gives two of 1001 and a count of 0 for 1002; parts after a second colon are
    // dropped.
    for (const auto& pair : split(text, '|'))
        if (const auto parts = split(pair, ':'); !parts.empty())
            items.push_back({parts[0], parts.size() > 1 ? toInt(parts[1]) : 0});
    return items;
}

std::string itemListText(const std::vector<OwnedItem>& items) {
    std::vector<std::string> pairs;
    pairs.reserve(items.size());
    for (const auto& item : items)
        pairs.push_back(item.itemid + ":" + std::to_string(item.count));
    return join(pairs, '|');
}

std::vector<OwnedItem> parseRewards(std::string_view text) {
    auto rewards = parseItemList(text);
    // "1:50|2:10" becomes 50 "coin" and 10 "exp"; an id that matches no type stays as it is.
    for (auto& reward : rewards)
        for (const auto& [type, currency] : REWARD_TYPES)
            if (toInt(reward.itemid) == type)
                reward.itemid = currency;
    return rewards;
}

// Takes its own copy, since the ids are overwritten on the way to the text.
std::string rewardsText(std::vector<OwnedItem> rewards) {
    for (auto& reward : rewards)
        for (const auto& [type, currency] : REWARD_TYPES)
            if (reward.itemid == currency)
                reward.itemid = std::to_string(type);
    return itemListText(rewards);
}

std::string offsetId(std::string_view id, int offset) {
    return std::to_string(wrappingAdd(toInt(id), offset));
}

} // namespace tamblewick
