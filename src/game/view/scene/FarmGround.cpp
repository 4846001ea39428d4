#include "game/view/scene/FarmGround.h"

#include "engine/core/Random.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/QuadBatch.h"
#include "game/Game.h"
#include "game/model/avatar/Map.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// A square of lawn and a length of fence each span so many tiles.
constexpr int SPAN = 2;
constexpr double FENCE_SCALE = 0.55;
/// The meadow has at most one plant in each cell of this size.
constexpr Size MEADOW_CELL{96, 60};
constexpr double MEADOW_DENSITY = 0.7;

void addLawn(QuadBatch& batch, const Map& map) {
    const Texture lawn = Game::assets().getTexture("LawnTile");
    for (int x = 0; x < map.side(); x += SPAN)
        for (int y = x % (2 * SPAN); y < map.side(); y += 2 * SPAN)
            batch.add(lawn, map.iosToScene(x, y) - Point{lawn.width() / 2, 0});
}

void addMeadow(QuadBatch& batch, const Map& map, Size scene) {
    const std::vector<Texture> plants = Game::assets().getTextures("Meadow");
    if (plants.empty())
        return;
    // A source of its own: the meadow is the same at every farm load, and takes nothing from the game's luck.
    SeededRandom random(1);
    for (double top = 0; top < scene.height; top += MEADOW_CELL.height)
        for (double left = 0; left < scene.width; left += MEADOW_CELL.width) {
            const Point root{left + random.between(0.1, 0.9) * MEADOW_CELL.width,
                             top + random.between(0.1, 0.9) * MEADOW_CELL.height};
            const Tile tile = map.sceneToCurIso(root);
            const bool isOutsideFence =
                std::min(tile.x, tile.y) < -SPAN || std::max(tile.x, tile.y) > map.side() + SPAN;
            if (!isOutsideFence || random.next() > MEADOW_DENSITY)
                continue;
            const Texture& plant = random.pick(plants);
            batch.add(plant, root - Point{plant.width() / 2, plant.height()});
        }
}

void addFence(QuadBatch& batch, const Map& map) {
    const Texture fence = Game::assets().getTexture("BoardFence");
    const auto addLength = [&](int x, int y, Point offset, bool mirrored) {
        const Point scale{mirrored ? -FENCE_SCALE : FENCE_SCALE, FENCE_SCALE};
        batch.add(fence, Matrix::placing(map.iosToScene(x, y) + offset, scale));
    };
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
    addLawn(batch, map);
    addMeadow(batch, map, sceneSize);
    addFence(batch, map);
}

} // namespace tamblewick
