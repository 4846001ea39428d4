#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

/// An id with a count: an inventory entry, a harvest counter, a material or a reward. The id of a reward may also be
/// one of the currencies "coin", "gem", "exp" and "love".
struct OwnedItem {
    std::string itemid;
    int count = 0;

    /// From a server record of an id and a "count".
    static OwnedItem fromRecord(const Value& record, std::string_view idKey = "id");

    bool isCurrency() const;
    bool operator==(const OwnedItem&) const = default;
};

/// From a server list of such records.
std::vector<OwnedItem> itemsFromRecords(const Value& list, std::string_view idKey = "id");

/// Reads `id:count|id:count`. A count that is missing or no number is 0.
std::vector<OwnedItem> parseItemList(std::string_view text);
std::string itemListText(const std::vector<OwnedItem>& items);

/// Reads the rewards of a mission or an order, in which the ids 1, 2 and 3 stand for "coin", "exp" and "love".
std::vector<OwnedItem> parseRewards(std::string_view text);
std::string rewardsText(std::vector<OwnedItem> rewards);

/// The id that lies a fixed distance from another, as a tree's fruit does from the tree.
std::string offsetId(std::string_view id, int offset);

} // namespace tamblewick
