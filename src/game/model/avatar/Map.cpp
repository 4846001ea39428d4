/*
 * Holds the farm's tiles in one flat list and converts between grid and scene coordinates. init
 * must run before the lookups, as it sets the side, the origin and the tiles that they all use.
 * Scene points become grid positions in sceneToCurIso, on which the other two point lookups build.
 */
#include "game/model/avatar/Map.h"

#include "engine/core/Random.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/player/GamePlayer.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {

void Map::init(double startX, double startY) {
    const int side = ModelHost::instance().currentPlayer()->wholeSceneLength();
    std::vector<std::unique_ptr<Tile>> tiles;
    // The old side_ still indexes tiles_ here, so both are replaced only after the loop. Shared
    // tiles move over with their owners and addresses; those beyond a smaller grid are destroyed,
    // and pointers to them dangle.
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            tiles.push_back(x < side_ && y < side_ ? std::move(tiles_[x * side_ + y])
                                                   : std::make_unique<Tile>(Tile{x, y}));
    tiles_ = std::move(tiles);
    side_ = side;
    start_ = {startX, startY};
}

Tile* Map::getTileByIos(int x, int y) const {
    return x >= 0 && y >= 0 && x < side_ && y < side_ ? tiles_[x * side_ + y].get() : nullptr;
}

Tile& Map::getRandom() const {
    return *Random::instance().pick(tiles_);
}

std::vector<Tile*> Map::tilesOf(int x, int y, int boundx, int boundy) const {
    // Summed in 64 bits, so a large start and length can't overflow before the cut at the grid's
    // edge.
    const auto end = [&](std::int64_t from, int length) { return std::min<std::int64_t>(from + length, side_); };
    std::vector<Tile*> covered;
    for (int column = std::max(x, 0); column < end(x, boundx); ++column)
        for (int row = std::max(y, 0); row < end(y, boundy); ++row)
            covered.push_back(getTileByIos(column, row));
    return covered;
}

bool Map::hasRoom(int x, int y, int boundx, int boundy, const GameEntity* mover) const {
    // A tile whose view has been destroyed counts as free, even if nobody released it.
    const auto isFree = [&](const Tile* tile) { return tile->owner.expired() || tile->owner.lock().get() == mover; };
    // The bounds come first because tilesOf clips: a footprint hanging over the edge would
    // otherwise be judged by its inner tiles alone.
    return x >= 0 && y >= 0 && boundx <= side_ - x && boundy <= side_ - y &&
           std::ranges::all_of(tilesOf(x, y, boundx, boundy), isFree);
}

Point Map::iosToScene(double x, double y) const {
    return {start_.x + (x - y) * Configrations::Tile_Width / 2, start_.y + (x + y) * Configrations::Tile_Height / 2};
}

Tile* Map::sceneToIso(Point point) const {
    const Tile tile = sceneToCurIso(point);
    return getTileByIos(tile.x, tile.y);
}

Tile Map::sceneToCurIso(Point point) const {
    // The inverse of iosToScene. The top corner of tile (3, 1) has across 1 and down 2, whose sum
    // and difference give back 3 and 1. Flooring sends points just outside to -1, not to 0.
    const double across = (point.x - start_.x) / Configrations::Tile_Width;
    const double down = (point.y - start_.y) / Configrations::Tile_Height;
    return {toInt(std::floor(down + across)), toInt(std::floor(down - across))};
}

Tile& Map::sceneToNearIso(Point point, int boundx, int boundy) const {
    const Tile tile = sceneToCurIso(point);
    // On a side of 20, a footprint of 3 starts at 17 at the latest; one larger than the grid
    // starts at 0.
    const auto fit = [&](int at, int bound) { return std::max(0, std::min(at, side_ - std::max(bound, 1))); };
    return *getTileByIos(fit(tile.x, boundx), fit(tile.y, boundy));
}

std::array<Point, 4> Map::cornersOf(double x, double y, double boundx, double boundy) const {
    return {iosToScene(x, y), iosToScene(x + boundx, y), iosToScene(x + boundx, y + boundy), iosToScene(x, y + boundy)};
}

} // namespace tamblewick
