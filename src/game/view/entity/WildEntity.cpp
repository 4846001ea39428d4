/*
 * Puts a creature on the scene for a flight, moves it by one tween at a time and removes it at the
 * end, after stopping the tweens and the rest timer that could carry the flight on.
 */
#include "game/view/entity/WildEntity.h"

#include "game/model/entity/AnimalItem.h"
#include "game/view/FarmScene.h"

namespace tamblewick {

WildEntity::WildEntity(std::string_view itemid, double speed, double scale)
    : GameEntity(std::make_shared<AnimalItem>(Record{{"item_id", itemid}})), speed_(speed), scale_(scale) {}

void WildEntity::enterScene(Point start) {
    setPosition(start);
    surface->play();
    scene()->addAnimalEntity(sharedAs<GameEntity>());
}

void WildEntity::flyTo(Point target, Callback onArrival) {
    stopTweens();
    travelTo(target, speed_, std::move(onArrival));
}

void WildEntity::endPlaying() {
    stopTweens();
    rest_.cancel();
    surface->stop();
    scene()->removeEntity(*this);
}

} // namespace tamblewick
