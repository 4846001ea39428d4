/*
 * Sends a bee from crop to crop by a chain of callbacks: `visitNextCrop` starts a flight, the
 * arrival starts a rest, and the end of the rest calls `visitNextCrop` again. The chain ends after
 * three flights, or sooner when no crop is offered.
 */
#include "game/view/entity/BeaEntity.h"

#include "engine/core/Random.h"
#include "game/controller/AnimalController.h"
#include "game/view/FarmScene.h"
#include "game/view/entity/CropEntity.h"

namespace tamblewick {
namespace {

constexpr int FLIGHTS = 3;
constexpr Milliseconds PAUSE = 3000;

/// A point so far above the bottom corner of a field, give or take `spread`.
Point above(const CropEntity& crop, double height, double spread) {
    Random& random = Random::instance();
    return crop.item->topPos() + Point{random.between(25, -25), random.between(spread, -spread) - height};
}

} // namespace

void BeaEntity::play() {
    if (isFlying())
        return;
    if (const auto crop = AnimalController::getBeaCrop()) {
        flights_ = 0;
        // This crop gives only the starting point; `visitNextCrop` asks for its own.
        enterScene(above(*crop, 50, 25));
        visitNextCrop();
    }
}

void BeaEntity::visitNextCrop() {
    // The count is compared before it rises, so 0, 1 and 2 lead to flights and the fourth call
    // ends the visit.
    const auto crop = flights_++ < FLIGHTS ? AnimalController::getBeaCrop() : nullptr;
    if (!crop)
        return endPlaying();
    const Point target =
        crop->cropItem().isTree() ? above(*crop, crop->surface->height() - 25, 25) : above(*crop, 25, 12.5);
    // Depth is set for the crop ahead, so the bee is sorted in front of it before the flight
    // begins.
    setDepth(crop->sceneIndex() + 10);
    scene()->sortEntityLayerByMove(*this);
    setMirrored(target.x < x());
    flyTo(target, [this] { rest(PAUSE, [this] { visitNextCrop(); }); });
}

} // namespace tamblewick
