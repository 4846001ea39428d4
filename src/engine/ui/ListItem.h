#pragma once

#include "engine/ui/Widget.h"

namespace tamblewick {

class ListView;

/// What a list's renderer knows apart from its data. Derive from `ItemRenderer`.
class ListItem : public Widget {
public:
    ListItem();

    int index() const { return index_; }
    bool isSelected() const { return selected_; }
    /// Null outside a list.
    ListView* list() const;

protected:
    /// Runs when the selection reaches or leaves the item, and after each building.
    virtual void showSelected(bool /*selected*/) {}

private:
    friend class ListView;

    int index_ = -1;
    bool selected_ = false;
};

} // namespace tamblewick
