/*
 * Runs a bird's visit as a chain of callbacks: `play` flies it to a random tile, `land` swaps the
 * frames and rests, and `flyAway` leaves by the side opposite to `fromLeft_`.
 */
#include "game/view/entity/BirdEntity.h"

#include "engine/core/Random.h"
#include "game/model/avatar/Map.h"
#include "game/view/FarmScene.h"

namespace tamblewick {
namespace {

constexpr Milliseconds STAY = 10000;

Point skyBeside(const FarmScene& farm, bool left) {
    // A hundred units beyond either edge of the farm, so the bird enters and leaves from outside
    // it.
    return {left ? -100 : farm.size().width + 100, Random::instance().between(0, 100)};
}

} // namespace

void BirdEntity::play() {
    if (isFlying())
        return;
    fromLeft_ = Random::instance().next() > 0.5;
    setRotation(fromLeft_ ? 45 : -45);
    setMirrored(fromLeft_);
    const Tile& tile = Map::intance().getRandom();
    // The half steps give the depth of the tile's middle, set before the bird enters.
    setDepth(depthKey(tile.x + 0.5, tile.y + 0.5));
    enterScene(skyBeside(*scene(), fromLeft_));
    showFrames("BirdFly");
    flyTo(Map::intance().iosToScene(tile.x, tile.y), [this] { land(); });
}

void BirdEntity::land() {
    showFrames("BirdAnimal");
    setRotation(0);
    rest(STAY, [this] { flyAway(); });
}

void BirdEntity::flyAway() {
    showFrames("BirdFly");
    flyTo(skyBeside(*scene(), !fromLeft_), [this] { endPlaying(); });
}

} // namespace tamblewick
