/*
 * Fills a placed object from its server record, links it to its spec, and works out its price and
 * its place on the grid. Subclasses extend the key table, apply it to themselves and then call
 * lookUpSpec, because itemspec doesn't follow item_id by itself.
 */
#include "game/model/entity/EntityItem.h"

#include "game/model/ModelHost.h"
#include "game/model/avatar/Map.h"
#include "game/model/gameSpec/SpecController.h"

namespace tamblewick {

const FieldTable<EntityItem>& EntityItem::fields() {
    // Built on first use, so it is ready whenever a subclass copies it into its own table.
    static const FieldTable<EntityItem> table{
        "Item: EntityItem",
        {
            {"type", &EntityItem::type},
            {"gameuid", &EntityItem::gameuid},
            {"data_id", &EntityItem::data_id},
            {"item_id", &EntityItem::item_id},
            {"status", &EntityItem::status},
            {"positionx", &EntityItem::positionx},
            {"positiony", &EntityItem::positiony},
            {"other", &EntityItem::other_},
        },
    };
    return table;
}

EntityItem::EntityItem(const Value& record) {
    fields().apply(*this, record);
    lookUpSpec();
}

void EntityItem::lookUpSpec() {
    itemspec = item_id.empty() || item_id == "0" ? nullptr : SpecController::instance().getItemSpec(item_id);
}

EntityItem::Cost EntityItem::serchingCost() const {
    // A gem price wins over a coin price; without a spec the cost is 0 coins.
    if (itemspec && itemspec->gemPrice > 0)
        return {"gem", itemspec->gemPrice};
    return {"coin", itemspec ? itemspec->coinPrice : 0};
}

Tile* EntityItem::tile() const {
    return Map::intance().getTileByIos(positionx, positiony);
}

std::array<Point, 4> EntityItem::rectPos() const {
    return Map::intance().cornersOf(positionx, positiony, bound_x(), bound_y());
}

double EntityItem::sceneIndex() const {
    // Uses the middle of the footprint: 2 by 2 tiles at (3, 4) have their centre at (4, 5) and the
    // key 9004.
    return depthKey(positionx + bound_x() / 2.0, positiony + bound_y() / 2.0);
}

GamePlayer* EntityItem::player() {
    return ModelHost::instance().currentPlayer();
}

} // namespace tamblewick
