/*
 * Finds the enclosing list two parents up, past the track that holds the items.
 */
#include "engine/ui/ListItem.h"

#include "engine/ui/ListView.h"

namespace tamblewick {

ListItem::ListItem() {
    editLayout().alignItems = Align::Fill;
    makeSolid();
}

ListView* ListItem::list() const {
    return parent() ? dynamic_cast<ListView*>(parent()->parent()) : nullptr;
}

} // namespace tamblewick
