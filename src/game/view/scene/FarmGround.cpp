/*
 * Builds the ground from back to front: a grass background stretched to the scene, then one batch
 * that takes the countryside, the lawn and the fence in this order. The grid's map turns tile
 * coordinates into scene positions for the lawn and the fence.
 */
#include "game/view/scene/FarmGround.h"

#include "engine/display/NineSliceImage.h"
#include "engine/display/QuadBatch.h"
#include "game/Game.h"
#include "game/model/avatar/Map.h"
#include "game/view/scene/Countryside.h"

namespace tamblewick {
namespace {

/// A square of lawn and a length of fence each span so many tiles.
constexpr int SPAN = 2;
constexpr double FENCE_SCALE = 0.55;

void addLawn(QuadBatch& batch, const Map& map) {
    const Texture lawn = Game::assets().getTexture("LawnTile");
    // The start of y shifts with x, so the squares alternate as on a chessboard: x = 0 takes y =
    // 0, 4, 8 and x = 2 takes y = 2, 6, 10.
    for (int x = 0; x < map.side(); x += SPAN)
        for (int y = x % (2 * SPAN); y < map.side(); y += 2 * SPAN)
            batch.add(lawn, map.iosToScene(x, y) - Point{lawn.width() / 2, 0});
}

void addFence(QuadBatch& batch, const Map& map) {
    const Texture fence = Game::assets().getTexture("BoardFence");
    const auto addLength = [&](int x, int y, Point offset, bool mirrored) {
        const Point scale{mirrored ? -FENCE_SCALE : FENCE_SCALE, FENCE_SCALE};
        batch.add(fence, Matrix::placing(map.iosToScene(x, y) + offset, scale));
    };
    // The end is included, so a side of 8 gets lengths at 0, 2, 4, 6 and 8. The edges at x = 0 and
    // y = 0 go into the batch before the two opposite ones.
    for (int along = 0; along <= map.side(); along += SPAN) {
        addLength(0, along, {5, -45}, true);
        addLength(along, 0, {-5, -45}, false);
    }
    for (int along = 0; along <= map.side(); along += SPAN) {
        addLength(along, map.side(), {-55, -20}, false);
        addLength(map.side(), along, {52, -20}, true);
    }
}

} // namespace

FarmGround::FarmGround(Size sceneSize) {
    add<NineSliceImage>(Game::assets().getTexture("bgCell"))->setSize(sceneSize);
    QuadBatch& batch = *add<QuadBatch>();
    const Map& map = Map::intance();
    addCountryside(batch, map, sceneSize);
    addLawn(batch, map);
    addFence(batch, map);
}

} // namespace tamblewick
