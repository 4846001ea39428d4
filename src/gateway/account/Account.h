#pragma once

#include "game/model/OwnedItem.h"
#include "game/model/SkillData.h"
#include "game/model/task/MissionData.h"

#include <algorithm>
#include <array>
#include <map>

namespace tamblewick {

/// All that the gateway keeps of one player. Times are whole server seconds, and 0 means never.
struct Account {
    /// A decoration, a wild object, the factory or a ranch.
    struct Object {
        int id = 0;
        std::string itemId;
        int x = 0;
        int y = 0;
    };

    struct Field {
        int id = 0;
        std::string itemId; ///< empty when nothing grows
        int x = 0;
        int y = 0;
        double plantTime = 0;
    };

    struct Animal {
        int id = 0;
        std::string itemId;
        int ranchId = 0;
        double feedTime = 0;
    };

    struct Pet {
        std::string itemId;
        std::vector<OwnedItem> skills; ///< each with its level as the count
        double refillTime = 0;

        int skillLevel(std::string_view skillId) const;
    };

    struct Message {
        int id = 0;
        std::string writer;
        int type = 0;
        std::string text;
        double time = 0;
        /// The id by which the owner's running client knows it; 0 while that client has not seen it.
        int knownAs = 0;
    };

    struct Factory {
        std::vector<std::string> queue; ///< formula ids, the finished ones first
        int finished = 0;
        double startTime = 0; ///< of the first entry that is not finished
        int extraSlots = 0;
        std::vector<int> unlocked{0}; ///< special formulas, counted from the first
    };

    struct Order {
        std::vector<OwnedItem> goods; ///< empty when there is no order
        int price = 0;
        double time = 0;
    };

    std::string gameuid;
    std::string uid; ///< empty for the built-in farmers
    bool isNew = true;
    std::string name;
    int sex = 0;

    int coin = 0;
    int gem = 0;
    int exp = 0;
    int love = 0;
    std::vector<OwnedItem> items;

    int farmExtensions = 0;
    int fieldExtensions = 0;
    std::vector<Field> fields;
    std::vector<Object> decorations;
    std::vector<Object> ranches;
    std::vector<Animal> animals;
    std::vector<Pet> pets;
    Factory factory;

    SkillData skill;
    double skillTime = 0;
    std::vector<OwnedItem> harvests;         ///< counted by achievement id
    std::array<std::string, 3> achievements; ///< one digit each, for crops, trees and animals
    std::vector<MissionData> missions;
    Order order;

    double lastLogin = 0;
    double nextLoginReward = 0;
    int loginStreak = 0;
    int sharedOnDay = -1;
    int sharedAtLevel = -1;

    std::vector<std::string> friends;
    std::vector<Message> board;
    /// The writers of the invitations that the running client was given and has not accepted.
    std::vector<std::string> inviters;
    std::map<std::string, double> helpTimes; ///< by the gameuid of the farm helped
    bool isVisiting = false;

    bool isBuiltIn() const { return uid.empty(); }
    bool isFriend(std::string_view other) const;
    /// Decorations and ranches share their ids.
    bool hasObject(int id) const;
    int level() const;
    /// The side of the farm in tiles.
    int side() const;
    int fieldAllowance() const { return 6 + 2 * fieldExtensions; }

    /// These take the id of an item, or "coin", "gem", "exp" or "love". Neither lets a count overflow or go below 0.
    void gain(const OwnedItem& item);
    void spend(const OwnedItem& item);
    void gainAll(const std::vector<OwnedItem>& list);
    void spendAll(const std::vector<OwnedItem>& list);

    /// Files an entry on the board, under a free id when its own is taken.
    void post(Message message);
};

int countOf(const std::vector<OwnedItem>& list, std::string_view id);
/// Changes the count of an id, or appends it. Refuses a total below 0 or beyond what the client can hold.
void addCount(std::vector<OwnedItem>& list, const OwnedItem& change);

/// The first element with that value in that member, or null.
template <class Range, class Member, class Key>
auto* findBy(Range& range, Member member, const Key& key) {
    const auto found = std::ranges::find(range, key, member);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// Takes an element out of the list that it lies in.
template <class Entry>
void eraseEntry(std::vector<Entry>& entries, const Entry& entry) {
    entries.erase(entries.begin() + (&entry - entries.data()));
}

} // namespace tamblewick
