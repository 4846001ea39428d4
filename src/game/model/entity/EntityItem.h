#pragma once

#include "engine/core/Geometry.h"
#include "game/model/FieldTable.h"
#include "game/model/gameSpec/ItemSpec.h"

#include <array>

namespace tamblewick {

class GamePlayer;
struct Tile;

/// An object placed on a farm: what it is and where it stands.
class EntityItem {
public:
    /// The price of digging an object up.
    struct Cost {
        std::string type; ///< "gem" or "coin"
        int price;
    };

    explicit EntityItem(const Value& record);
    virtual ~EntityItem() = default;

    int type = 0;
    std::string gameuid; ///< the farm's owner
    const ItemSpec* itemspec = nullptr;
    double data_id = NOT_A_NUMBER; ///< its entry id; NaN until it is placed
    std::string item_id;
    int status = 0;
    int positionx = 0;
    int positiony = 0;

    /// Whether time has changed it since the last call.
    virtual bool update() { return false; }

    std::string name() const { return itemspec ? itemspec->name : ""; }
    virtual std::string cname() const { return itemspec ? itemspec->cname() : ""; }
    /// The word for its kind in a move or sell action.
    virtual std::string itemType() const { return isRanch() ? "Ranch" : "Entity"; }
    virtual int bound_x() const { return itemspec ? itemspec->bound_x : 0; }
    virtual int bound_y() const { return itemspec ? itemspec->bound_y : 0; }

    /// Its entry id is a number other than 0.
    bool isPlaced() const { return data_id < 0 || data_id > 0; }
    bool ishouse() const { return isOfType("house"); }
    bool isRanch() const { return isOfType("ranch"); }
    bool isWild() const { return isOfType("wild"); }
    bool isOfType(std::string_view kind) const { return itemspec && itemspec->type == kind; }
    const AnimalItemSpec* animalSpec() const { return dynamic_cast<const AnimalItemSpec*>(itemspec); }
    Cost serchingCost() const;

    /// The top tile of its footprint, or null.
    Tile* tile() const;
    /// The bottom corner of its footprint, where its picture stands.
    Point topPos() const { return rectPos()[2]; }
    /// The top, right, bottom and left corner of its footprint.
    std::array<Point, 4> rectPos() const;
    /// The depth key: a larger one is drawn in front.
    double sceneIndex() const;

    /// The player whose farm is shown; null before the first login.
    static GamePlayer* player();

protected:
    EntityItem() = default;

    static const FieldTable<EntityItem>& fields();
    void lookUpSpec();

private:
    std::string other_;
};

/// The depth key of a grid point.
constexpr double depthKey(double x, double y) {
    return (x + y) * 1000 + x;
}

} // namespace tamblewick
