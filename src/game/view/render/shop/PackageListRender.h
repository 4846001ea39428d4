#pragma once

#include "engine/ui/DataList.h"
#include "game/model/OwnedItem.h"

namespace tamblewick {

/// One tile of the inventory page.
class PackageListRender : public ItemRenderer<OwnedItem> {
public:
    static constexpr double WIDTH = 100;
    static constexpr double HEIGHT = 120;

private:
    WidgetPtr build() override;
    void showSelected(bool selected) override;
};

} // namespace tamblewick
