#pragma once

#include "game/model/entity/EntityItem.h"

namespace tamblewick {

/// A pet of a farm, with the levels of its skills.
class PetItem : public EntityItem {
public:
    static constexpr const char* SEARCH_DOG = "100000";
    static constexpr const char* GUARD_DOG = "100001";
    static constexpr const char* CARETAKER = "100002";
    static constexpr const char* NO_ADVERTS_SKILL = "110002";
    static constexpr const char* LOOK_AFTER_SKILL = "110003";

    /// A pet of the farm being shown that has the no-adverts skill switches the adverts off.
    explicit PetItem(const Value& record);

    std::string skillLevel; ///< `skill:level|skill:level`
    int refillTime = 0;     ///< the server second of the caretaker's last look-after

    const PetSpec* petSpec() const { return dynamic_cast<const PetSpec*>(itemspec); }
    /// Scene units a second, at least 1.
    int moveSpeed() const;
    /// A pet without levels of its own takes the starting levels of its kind.
    int getSkillLevel(std::string_view id);
    /// The names of its idle motions.
    std::vector<std::string> getActions() const;
    /// Whether it also has straight up, down and sideways walks.
    bool hasMoreDirection() const { return item_id == SEARCH_DOG || item_id == GUARD_DOG; }
    /// Seconds between two look-afters.
    int getRefillLookAfterTime() { return lookAfterInterval(getSkillLevel(LOOK_AFTER_SKILL)); }
    static int lookAfterInterval(int level);
    /// Whether it belongs to the farm being shown.
    bool isHome() const;
};

} // namespace tamblewick
