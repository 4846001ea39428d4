#pragma once

#include "engine/core/Current.h"
#include "engine/core/Geometry.h"
#include "game/model/avatar/Tile.h"

#include <array>
#include <vector>

namespace tamblewick {

/// The square isometric grid of the farm being shown, and the way between its tiles and the scene's coordinates.
class Map : public Singleton<Map> {
public:
    static Map& intance() { return instance(); }

    /// Sizes the grid for the current player, with its top corner at this scene point. Tiles that the old and the new
    /// grid share stay the same objects.
    void init(double startX, double startY);

    /// The number of tiles along a side.
    int side() const { return side_; }
    /// Column by column: the tile (x, y) stands at x × side + y.
    const std::vector<std::unique_ptr<Tile>>& tiles() const { return tiles_; }
    /// Null outside the grid.
    Tile* getTileByIos(int x, int y) const;
    Tile& getRandom() const;
    /// The tiles of a footprint that lie inside the grid.
    std::vector<Tile*> tilesOf(int x, int y, int boundx, int boundy) const;
    /// Whether a footprint lies wholly inside the grid, on tiles that are free or belong to `mover`.
    bool hasRoom(int x, int y, int boundx, int boundy, const GameEntity* mover = nullptr) const;

    /// The top corner of a tile; fractions lie inside it.
    Point iosToScene(double x, double y) const;
    /// Null outside the grid.
    Tile* sceneToIso(Point point) const;
    /// A detached tile, wherever the point lies.
    Tile sceneToCurIso(Point point) const;
    /// The nearest tile at which a footprint of this size fits into the grid.
    Tile& sceneToNearIso(Point point, int boundx = 1, int boundy = 1) const;

    Point getBottomPoint() const { return iosToScene(side_, side_); }
    /// The top, right, bottom and left corner of the grid.
    std::array<Point, 4> rectPoints() const { return cornersOf(0, 0, side_, side_); }
    /// The same of any footprint.
    std::array<Point, 4> cornersOf(double x, double y, double boundx, double boundy) const;

private:
    int side_ = 0;
    Point start_;
    std::vector<std::unique_ptr<Tile>> tiles_;
};

} // namespace tamblewick
