/*
 * Picks the next ranch to offer and shows its animal as a waiting figure. nextOfferFor compares
 * what the player owns with the levels of each ranch kind and passes the lowest open level to the
 * entity. A tap then opens the purchase panel if the player has reached that level, or else shows
 * a warning that names it.
 */
#include "game/view/entity/StandAnimalEntity.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/LanguageController.h"
#include "game/model/avatar/Map.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/Theme.h"
#include "game/view/effect/FadingTip.h"
#include "game/view/panel/shop/Offers.h"

#include <algorithm>

namespace tamblewick {

std::shared_ptr<StandAnimalEntity> StandAnimalEntity::nextOfferFor(const GamePlayer& player) {
    const RanchSpec* offered = nullptr;
    int offeredLevel = 0;
    for (const RanchSpec* ranch : SpecController::instance().getGroup<RanchSpec>("Ranch")) {
        std::vector<int> levels;
        for (const std::string& level : split(ranch->extendLevel, '|'))
            levels.push_back(toInt(level));
        // Sorted, the levels can be indexed by the number owned: for "3|10|6" and one ranch owned,
        // the next level is 6. A kind with as many ranches as levels is used up, and of two equal
        // levels the earlier kind wins.
        std::ranges::sort(levels);
        const auto owned = std::ranges::count(player.userRanchItems, ranch->item_id, &EntityItem::item_id);
        if (owned < std::ssize(levels) && (!offered || levels[owned] < offeredLevel)) {
            offered = ranch;
            offeredLevel = levels[owned];
        }
    }
    if (!offered)
        return nullptr;
    const auto animal = std::make_shared<AnimalItem>(Record{{"item_id", offered->boundId}});
    return animal->animalSpec() ? makeEntity<StandAnimalEntity>(animal, offeredLevel) : nullptr;
}

void StandAnimalEntity::creatSurface() {
    playMotion(Random::instance().next() < 0.5 ? "Eat" : "Stand");
}

Point StandAnimalEntity::place() {
    const Map& map = Map::intance();
    return {map.iosToScene(12, 0).x, map.getBottomPoint().y};
}

void StandAnimalEntity::configPosition() {
    setPosition(place());
}

double StandAnimalEntity::sceneIndex() const {
    const Tile& nearest = Map::intance().sceneToNearIso(position());
    return depthKey(nearest.x + 0.5, nearest.y + 0.5);
}

void StandAnimalEntity::doTouchEvent(TouchPhase phase) {
    if (phase != TouchPhase::Began)
        return;
    if (currentPlayer().level() >= level_)
        return openExclusivePanel<BuyRanchPanel>(*item->animalSpec());
    // Made on first need and then reused, so repeated taps do not pile up warnings.
    if (!warning_)
        warning_ = std::make_shared<FadingTip>(Colours::RED, 0.8);
    sceneEffectLayer().addChild(warning_)->show(getString("warnTip01") + std::to_string(level_),
                                                {x(), pictureBounds().y}, 5);
}

} // namespace tamblewick
