/*
 * Flattens a player into named entries, so that two copies of a player can be compared and their
 * differences printed as readable lines. The constructor sorts what it reads into two maps: text
 * that must match exactly, and times in seconds that may lie a little apart. The comparison then
 * walks both maps and leaves both books as they were.
 */
#include "support/Books.h"

#include "game/model/entity/AnimalItem.h"
#include "game/model/entity/CropItem.h"
#include "game/model/entity/PetItem.h"
#include "game/model/player/GamePlayer.h"

#include <fmt/core.h>

#include <cmath>

namespace tamblewick {
namespace {

constexpr double SECONDS_ON_THE_WAY = 5;

// An item id of "0" is printed like an empty one, so that these two spellings do not count as a
// difference.
std::string placeOf(const EntityItem& item) {
    return fmt::format("{} at {},{}", item.item_id == "0" ? "" : item.item_id, item.positionx, item.positiony);
}

} // namespace

Books::Books(const GamePlayer& player) {
    // Values under one name are appended, not overwritten: two stacks of 2 and 3 of an item read
    // [2][3] and differ from one stack of 5.
    const auto note = [&](const std::string& what, const auto& value) { entries_[what] += fmt::format("[{}]", value); };

    note("profile", fmt::format("{} {} {}", player.gameuid, player.name, player.sex));
    note("coins", player.coin);
    note("gems", player.gem);
    note("exp", player.exp);
    note("love", player.love);
    note("extensions", fmt::format("{} {} {}", player.extend, player.crop_extend, player.factory_expand));
    note("skill", player.skillData.text());
    note("achievements", player.achieve);
    note("factory queue", player.formulas);
    note("formulas", player.ownedFormulas);
    note("order", player.my_order ? player.my_order->requstStr : "");
    moments_["next login reward"] = player.loginTime;
    // A cooldown that is over counts as 0, however long ago it ended.
    moments_["skill cooldown"] = std::max(0, player.skillCooldownLeft());

    // A used-up stack that is kept with count 0 must equal no stack at all.
    for (const OwnedItem& item : player.ownedItemVec)
        if (item.count != 0)
            note("item " + item.itemid, item.count);
    for (const OwnedItem& counter : player.actionVec)
        note("harvests " + counter.itemid, counter.count);
    for (const std::string& id : player.friends)
        note("friend " + id, "yes");
    for (const MissionData& mission : player.user_missions())
        note(fmt::format("mission {}", mission.item_id), mission.need + " for " + mission.reward);

    for (const auto& field : player.cropItems) {
        const auto name = fmt::format("field {}", field->data_id);
        note(name, placeOf(*field));
        if (field->hasCrop())
            moments_[name + " planted"] = field->plant_time;
    }
    for (const auto* objects : {&player.decorationItems, &player.userRanchItems})
        for (const auto& object : *objects)
            note(fmt::format("object {}", object->data_id), placeOf(*object));
    for (const auto& animal : player.animalItems) {
        const auto name = fmt::format("animal {}", animal->data_id);
        note(name, fmt::format("{} in {}", animal->item_id, animal->house_id));
        moments_[name + " fed"] = animal->feedTime;
    }
    for (const auto& pet : player.petItems)
        note("pet " + pet->item_id, pet->skillLevel);
}

std::vector<std::string> Books::differencesFrom(const Books& other, double lateness) const {
    std::vector<std::string> differences;
    auto ours = entries_;
    auto theirs = other.entries_;
    // Adds the names that only the other book has, with an empty text, so that the loop below
    // reports them too. A noted value has brackets and so differs from a missing one.
    for (const auto& [what, value] : other.entries_)
        ours.try_emplace(what);
    for (const auto& [what, value] : ours)
        if (value != theirs[what])
            differences.push_back(fmt::format("{}: {} against {}", what, value, theirs[what]));
    // A moment that one book lacks is passed over. With a lateness of 3, moments up to 8 seconds
    // apart still agree.
    for (const auto& [what, moment] : moments_)
        if (const auto their = other.moments_.find(what);
            their != other.moments_.end() && std::abs(moment - their->second) > SECONDS_ON_THE_WAY + lateness)
            differences.push_back(fmt::format("{}: {} against {}", what, moment, their->second));
    return differences;
}

} // namespace tamblewick
