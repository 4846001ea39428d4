#pragma once

#include "engine/ui/DataList.h"
#include "engine/ui/Panel.h"
#include "game/model/OwnedItem.h"

namespace tamblewick {

/// The menu's page of all that the local player owns. A tap on an item offers to sell it.
class PackagePanel : public Panel {
private:
    void initialise() override;
    void showInventory();

    Ui<DataList<OwnedItem>> grid_;
    WidgetPtr emptyNote_;
};

} // namespace tamblewick
