/*
 * Derives related ids, and the place of a level in the achievement text, from an item's own number
 * by fixed offsets that depend on its type.
 */
#include "game/model/gameSpec/ItemSpec.h"

#include "game/gameconfig/LanguageController.h"
#include "game/model/OwnedItem.h"

namespace tamblewick {

std::string ItemSpec::cname() const {
    return getString(name);
}

std::string CropSpec::harvestId() const {
    return isTree() ? offsetId(item_id, 10000) : item_id;
}

std::string CropSpec::packagedId() const {
    return offsetId(item_id, isTree() ? 11028 : 15000);
}

AchieveItemSpec::Place AchieveItemSpec::place() const {
    // A crop achievement numbered 30005 gives part 0 and digit 5; a tree achievement numbered
    // 34005 gives part 1 and digit 5.
    if (type == "Crop")
        return {0, wrappingAdd(number(), -30000)};
    if (type == "Tree")
        return {1, wrappingAdd(number(), -34000)};
    return {2, wrappingAdd(number(), -35000)};
}

std::string AchieveItemSpec::countedId() const {
    return offsetId(item_id, type == "Crop" || type == "Tree" ? -20000 : 45000);
}

} // namespace tamblewick
