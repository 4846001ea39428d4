/*
 * Adds a pet's skills, actions and timings to the placed object. Skill levels come from the
 * record's own list or, if that is empty, from the spec.
 */
#include "game/model/entity/PetItem.h"

#include "engine/core/Text.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/player/GamePlayer.h"

#include <algorithm>

namespace tamblewick {

PetItem::PetItem(const Value& record) {
    static const FieldTable<PetItem> table{
        fields(),
        {
            {"skillLevel", &PetItem::skillLevel},
            {"refillTime", &PetItem::refillTime},
        },
    };
    table.apply(*this, record);
    lookUpSpec();
    // The list is tested before getSkillLevel, which would fill an empty one from the spec; so
    // only a skill in the record itself switches this on.
    if (isHome() && !skillLevel.empty() && getSkillLevel(NO_ADVERTS_SKILL) >= 1)
        Configrations::instance().AD_BANNER = true;
}

int PetItem::moveSpeed() const {
    return petSpec() ? std::max(1, toInt(petSpec()->moveSpeed)) : 1;
}

int PetItem::getSkillLevel(std::string_view id) {
    // The spec's list is kept from here on, so this lookup changes the pet.
    if (skillLevel.empty() && petSpec())
        skillLevel = petSpec()->skills;
    const auto levels = parseItemList(skillLevel);
    const auto skill = std::ranges::find(levels, id, &OwnedItem::itemid);
    return skill == levels.end() ? 0 : skill->count;
}

std::vector<std::string> PetItem::getActions() const {
    return split(petSpec() ? petSpec()->randomActions : "", '|');
}

int PetItem::lookAfterInterval(int level) {
    constexpr int minutes[] = {35, 30, 25, 20, 15, 10, 8, 6, 4};
    // Level 3 gives 20 minutes, or 1200 seconds; levels outside 0 to 8 use the nearest end.
    return minutes[std::clamp<int>(level, 0, std::size(minutes) - 1)] * 60;
}

bool PetItem::isHome() const {
    // Before the first login each pet counts as at home.
    return !player() || player()->gameuid == gameuid;
}

} // namespace tamblewick
