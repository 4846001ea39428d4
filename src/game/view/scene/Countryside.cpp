#include "game/view/scene/Countryside.h"

#include "engine/core/Random.h"
#include "engine/display/QuadBatch.h"
#include "game/Game.h"
#include "game/model/avatar/Map.h"
#include "game/view/entity/StandAnimalEntity.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

/// At most one thing stands in each cell, and one patch of other grass lies in each of the larger ones.
constexpr Size CELL{84, 54};
constexpr Size PATCH_CELL{330, 190};
/// In tiles beyond the grid. The fence stands at 1.
constexpr int VERGE = 2;
constexpr int EDGE_OF_THE_WOODS = 4;
constexpr int DEEP_WOODS = 16;
/// The pond lies so many tiles before the middle of the fence's lower left side.
constexpr int POND_DISTANCE = 6;
/// The room about the animal on offer.
constexpr Size PASTURE{130, 130};

/// A picture that stands on the middle of its lower edge.
struct Piece {
    Texture texture;
    Point root;
    double scale = 1;

    Rect area() const {
        const Size size = texture.size() * scale;
        return {root.x - size.width / 2, root.y - size.height, size.width, size.height};
    }
};

class Landscaper {
public:
    Landscaper(const Map& map, Size scene) : map_(map), scene_(scene) {}

    std::vector<Piece> patches() {
        std::vector<Piece> pieces;
        const auto swards = Game::assets().getTextures("Sward");
        for (const Point root : scatter(PATCH_CELL))
            if (const Piece patch = pieceOf(swards, root, 1.4); tilesBeyondGrid(patch.area().centre()) > VERGE)
                pieces.push_back(patch);
        return pieces;
    }

    /// From the back to the front.
    std::vector<Piece> scenery() {
        const Piece pond{Game::assets().getTexture("Waterhole"),
                         map_.iosToScene(map_.side() / 2.0 + 3, map_.side() + POND_DISTANCE + 3)};
        const Point animal = StandAnimalEntity::place();
        const Rect pasture{animal.x - PASTURE.width / 2, animal.y - 0.8 * PASTURE.height, PASTURE.width,
                           PASTURE.height};

        std::vector<Piece> pieces{pond};
        for (const Point root : scatter(CELL)) {
            const Piece piece = growthAt(root);
            const Rect area = piece.area();
            const int room = std::min(
                {tilesBeyondGrid(root), tilesBeyondGrid(area.origin()), tilesBeyondGrid({area.right(), area.y})});
            if (piece.texture && room >= VERGE && !area.intersects(pasture) &&
                !area.intersects(pond.area().inflated(-20)))
                pieces.push_back(piece);
        }
        std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.root.y; });
        return pieces;
    }

private:
    /// One point in each cell, and a row more for what reaches up into the scene.
    std::vector<Point> scatter(Size cell) {
        std::vector<Point> points;
        for (double top = 0; top < scene_.height + cell.height; top += cell.height)
            for (double left = 0; left < scene_.width; left += cell.width)
                points.push_back(
                    {left + random_.between(0.1, 0.9) * cell.width, top + random_.between(0.1, 0.9) * cell.height});
        return points;
    }

    int tilesBeyondGrid(Point point) const {
        const Tile tile = map_.sceneToCurIso(point);
        return std::max({-tile.x, -tile.y, tile.x - map_.side(), tile.y - map_.side()});
    }

    /// The chance of a tree. It rises with the distance from the farm, in waves that leave glades between the groves.
    double woodedness(Point point) const {
        const double depth = 1.0 * (tilesBeyondGrid(point) - EDGE_OF_THE_WOODS) / (DEEP_WOODS - EDGE_OF_THE_WOODS);
        const double wave = std::sin(point.x / 130 + 2 * std::sin(point.y / 170)) * std::cos(point.y / 105);
        return depth < 0 ? 0 : std::clamp(0.2 + 0.3 * std::min(depth, 1.0) + 0.6 * wave, 0.0, 0.9);
    }

    Piece growthAt(Point root) {
        if (random_.next() < woodedness(root))
            return pieceOf(trees_, root, 1);
        const double luck = random_.next();
        return luck < 0.2 ? pieceOf(thickets_, root, 0.9) : luck < 0.8 ? pieceOf(flowers_, root, 1.1) : Piece{};
    }

    Piece pieceOf(const std::vector<Texture>& kinds, Point root, double scale) {
        return kinds.empty() ? Piece{} : Piece{random_.pick(kinds), root, scale * random_.between(0.85, 1.1)};
    }

    const Map& map_;
    Size scene_;
    SeededRandom random_{1};
    std::vector<Texture> trees_ = Game::assets().getTextures("Woodland");
    std::vector<Texture> thickets_ = Game::assets().getTextures("Thicket");
    std::vector<Texture> flowers_ = Game::assets().getTextures("Meadow");
};

} // namespace

void addCountryside(QuadBatch& batch, const Map& map, Size scene) {
    Landscaper landscaper(map, scene);
    for (const auto& layer : {landscaper.patches(), landscaper.scenery()})
        for (const Piece& piece : layer)
            batch.add(piece.texture, piece.area().origin(), piece.scale);
}

} // namespace tamblewick
